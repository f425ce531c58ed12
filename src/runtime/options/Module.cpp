// Start-up of the option wrappers: explicit, in dependency order, once. The option files
// themselves are read by the program's start-up (app/demarrage), the libraries' first.

namespace orv {

void InitialiserModule_runtime_application();

void InitialiserModule_runtime_options()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_runtime_application();
}

} // namespace orv
