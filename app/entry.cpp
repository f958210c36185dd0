#include "app/entry.h"

#include "app/interface.h"
#include "app/settings_file.h"

int setup_main(int, char *[]) {
    // Without a preference folder there is nowhere to keep the settings: end quietly.
    if (!setup_start_config()) return 0;
    return setup_run_interface() == -1 ? -1 : 0;
}
