/*
 * Writes a short text report when a fatal signal arrives, then lets the signal end the process.
 * The installer prepares the path, a separate stack and the backtrace machinery beforehand,
 * because the handler may run with a damaged heap or a full stack.
 */
#include "platform/CrashDump.h"

#include <csignal>
#include <cstring>
#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

namespace voz::platform {

namespace {

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
char g_dumpPath[4096];
// Room for the handler when the fault was a stack overflow.
alignas(16) char g_alternateStack[64 * 1024];

void writeText(int fd, const char *text)
{
    // Plain write may be called from a signal handler; buffered stdio may not.
    ssize_t ignored = ::write(fd, text, std::strlen(text));
    (void)ignored;
}

void writeNumber(int fd, unsigned long value, unsigned base)
{
    char digits[32];
    int n = 0;
    // Digits come out lowest first and are reversed below: 255 in base 16 becomes "0xff". The loop
    // runs at least once, so 0 prints as "0".
    do {
        const unsigned d = value % base;
        digits[n++] = static_cast<char>(d < 10 ? '0' + d : 'a' + d - 10);
        value /= base;
    } while (value != 0 && n < 32);
    char out[34];
    int k = 0;
    if (base == 16) {
        out[k++] = '0';
        out[k++] = 'x';
    }
    while (n > 0)
        out[k++] = digits[--n];
    ssize_t ignored = ::write(fd, out, static_cast<size_t>(k));
    (void)ignored;
}

const char *signalName(int sig)
{
    switch (sig) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGILL: return "SIGILL";
    case SIGFPE: return "SIGFPE";
    case SIGABRT: return "SIGABRT";
    default: return "signal";
    }
}

void onFatalSignal(int sig, siginfo_t *info, void *)
{
    // An earlier dump is replaced, and only the owner may read the file. If it cannot be opened,
    // the signal is still passed on.
    const int fd = ::open(g_dumpPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd >= 0) {
        writeText(fd, "VOZazaro crash dump\nsignal: ");
        writeText(fd, signalName(sig));
        writeText(fd, " (");
        writeNumber(fd, static_cast<unsigned long>(sig), 10);
        writeText(fd, ")\ncode: ");
        writeNumber(fd, static_cast<unsigned long>(info ? info->si_code : 0), 10);
        writeText(fd, "\naddress: ");
        writeNumber(fd, reinterpret_cast<unsigned long>(info ? info->si_addr : nullptr), 16);
        writeText(fd, "\npid: ");
        writeNumber(fd, static_cast<unsigned long>(::getpid()), 10);
        writeText(fd, "\nbacktrace:\n");
        void *frames[64];
        const int count = ::backtrace(frames, 64);
        ::backtrace_symbols_fd(frames, count, fd);
        ::close(fd);
    }
    // Default action: the process ends as it would have without us.
    struct sigaction deflt {};
    // The signal is blocked while its handler runs, so the raise below takes effect once this
    // function returns.
    deflt.sa_handler = SIG_DFL;
    sigemptyset(&deflt.sa_mask);
    ::sigaction(sig, &deflt, nullptr);
    ::raise(sig);
}

} // namespace

void installCrashDumpHandler(const QString &dumpPath)
{
    const QByteArray path = dumpPath.toLocal8Bit();
    // A path over 4095 bytes is cut to leave room for the closing zero.
    const size_t len = std::min(static_cast<size_t>(path.size()), sizeof g_dumpPath - 1);
    std::memcpy(g_dumpPath, path.constData(), len);
    g_dumpPath[len] = '\0';

    // backtrace() loads its unwinder on first use, which may allocate; do it
    // now so the handler does not have to.
    void *warmUp[2];
    ::backtrace(warmUp, 2);

    // An alternate stack belongs to the thread that sets it, here the caller.
    stack_t stack {};
    stack.ss_sp = g_alternateStack;
    stack.ss_size = sizeof g_alternateStack;
    ::sigaltstack(&stack, nullptr);

    struct sigaction action {};
    action.sa_sigaction = onFatalSignal;
    // SA_RESETHAND restores the default action on entry, so a second fault of the same kind inside
    // the handler cannot start it again.
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (int sig : kFatalSignals)
        ::sigaction(sig, &action, nullptr);
}

} // namespace voz::platform
