// Mesa's software driver and D-Bus keep some memory until the process ends,
// and the driver is unloaded before the leak check could name it. Leaks are
// left to the other test programs, which run the same engine code.
extern "C" const char* __lsan_default_options() {
  return "detect_leaks=0";
}
