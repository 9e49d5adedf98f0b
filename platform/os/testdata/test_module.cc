// A small module the module-service tests load: one function and one data symbol.
extern "C" {
int TkTestModuleAnswer(void) { return 42; }
extern const char TkTestModuleText[];
const char TkTestModuleText[] = "module data";
}
