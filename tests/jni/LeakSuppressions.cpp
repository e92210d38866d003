// The Java VM keeps its own allocations for the life of the process, reachable only from memory
// that the leak checker does not scan. Its allocations are not ours to report; ours still are.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libjvm.so\nleak:libjava.so\n";
}
#endif
