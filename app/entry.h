// Program entry: finds SETUP.INI, loads the configuration and runs the interface.
#pragma once

int setup_main(int argc, char *argv[]);
