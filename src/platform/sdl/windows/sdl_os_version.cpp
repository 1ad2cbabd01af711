// The system's version for the version test at entry: Windows' own, which the compatibility
// layer does not cap at 6.2 as GetVersionEx is.
#include <windows.h>

#include "platform/platform.h"

namespace platform {

OsVersion GetOsVersion() {
    OsVersion v;
    using RtlGetVersionCall = LONG(WINAPI*)(OSVERSIONINFOW*);
    const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    const auto call = ntdll == nullptr
                          ? nullptr
                          : reinterpret_cast<RtlGetVersionCall>(
                                reinterpret_cast<void*>(::GetProcAddress(ntdll, "RtlGetVersion")));
    OSVERSIONINFOW info{};
    info.dwOSVersionInfoSize = sizeof info;
    if (call != nullptr && call(&info) == 0) {
        v.major = static_cast<int>(info.dwMajorVersion);
        v.minor = static_cast<int>(info.dwMinorVersion);
    }
    return v;
}

}  // namespace platform
