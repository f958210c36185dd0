#include "tests/app/test_config_fixture.h"
#include "tests/support/app_session.h"

using FirstRun = AppSession;

TEST_F(FirstRun, AbortAndNoDevicesSaveTheDefaultsFile) {
    using enum SDL_Scancode;
    const std::vector<AppStep> steps = presses({
        SDL_SCANCODE_ESCAPE, // keyboard
        SDL_SCANCODE_DOWN, SDL_SCANCODE_DOWN, SDL_SCANCODE_DOWN, SDL_SCANCODE_DOWN,
        SDL_SCANCODE_RETURN, // music NONE
        SDL_SCANCODE_DOWN, SDL_SCANCODE_DOWN, SDL_SCANCODE_DOWN, SDL_SCANCODE_DOWN,
        SDL_SCANCODE_DOWN, SDL_SCANCODE_RETURN, // FX NONE
        SDL_SCANCODE_RETURN,                    // Save Settings
    });
    EXPECT_EQ(run(steps), 0);
    EXPECT_FALSE(ran_out());
    EXPECT_EQ(escape_bytes(settings()), escape_bytes(setup_first_run_file));
}
