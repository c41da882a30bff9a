// The operating-system services of the host, under the names the module calls them by:
// basic types and handles, module resources (strings, bitmaps, resource libraries), the
// per-user registry, processes and file tests.
//
// Text is UTF-8. Paths may use '\' or '/'; the host maps them to its own folders.
// Handles returned by these functions belong to the caller, who closes or frees them with
// the function named in each contract.
#pragma once

#include <cstddef>
#include <cstdint>

// Basic types.
using BOOL = int;
constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using UINT = unsigned int;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using COLORREF = DWORD;
using LPCTSTR = const char*;
using LPTSTR = char*;
using HANDLE = void*;

struct HINSTANCE__;
using HINSTANCE = HINSTANCE__*;
struct HBITMAP__;
using HBITMAP = HBITMAP__*;
struct HKEY__;
using HKEY = HKEY__*;

constexpr COLORREF RGB(int red, int green, int blue) {
  return static_cast<COLORREF>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF c) { return static_cast<int>(c & 0xFF); }
constexpr int GetGValue(COLORREF c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int GetBValue(COLORREF c) { return static_cast<int>((c >> 16) & 0xFF); }

// Error codes (GetLastError, registry results).
constexpr LONG ERROR_SUCCESS = 0;
constexpr LONG ERROR_FILE_NOT_FOUND = 2;
constexpr LONG ERROR_PATH_NOT_FOUND = 3;
constexpr LONG ERROR_ACCESS_DENIED = 5;
constexpr LONG ERROR_INVALID_HANDLE = 6;
constexpr LONG ERROR_NOT_ENOUGH_MEMORY = 8;
constexpr LONG ERROR_INVALID_PARAMETER = 87;
constexpr LONG ERROR_MORE_DATA = 234;
constexpr LONG ERROR_BAD_EXE_FORMAT = 193;
constexpr LONG ERROR_DIRECTORY = 267;
constexpr LONG ERROR_CANNOT_MAKE = 82;

// [main thread] The failure code of the last platform call of this file that failed.
DWORD GetLastError();

// ---------------------------------------------------------------------------------------
// Resources. A resource handle names a set of resources: the host's own (none), the loaded
// module's (the folder resources/ of the tree: string table, dialog templates, bitmaps), or a
// resource library loaded with AfxLoadLibrary (a folder of bitmaps).

// An integer resource id passed where a name is expected.
inline const char* MAKEINTRESOURCE(unsigned id) {
  return reinterpret_cast<const char*>(static_cast<std::uintptr_t>(id & 0xFFFF));
}
inline bool IS_INTRESOURCE(const char* name) {
  return (reinterpret_cast<std::uintptr_t>(name) >> 16) == 0;
}

// [any] The resources dialogs, strings and bitmaps are loaded from now. Starts as the host's.
HINSTANCE AfxGetResourceHandle();
// [main thread] Selects the resources to load from. Callers save the previous handle and put
// it back when done; tests check that every swap is balanced.
void AfxSetResourceHandle(HINSTANCE resources);
// [any] The host's own instance handle (it holds no module resources).
HINSTANCE AfxGetInstanceHandle();
// [any] The instance handle of the loaded module: the handle a module records at load as its
// own and selects before it loads its dialogs, strings and bitmaps.
HINSTANCE acrxGetModuleInstance();

// [main thread] Copies string resource id of the given resources (null: the selected ones)
// into buffer, cut to size - 1 bytes and terminated. Returns the bytes copied, 0 when the
// string does not exist (buffer then holds the empty text).
int LoadString(HINSTANCE resources, UINT id, char* buffer, int size);

// [main thread] Loads a resource library by path (a "name.dll" found on the support path
// stands for the folder "name"). Null when it cannot; the caller frees it with
// AfxFreeLibrary.
HINSTANCE AfxLoadLibrary(const char* path);
BOOL AfxFreeLibrary(HINSTANCE library);

// Bitmaps. The caller owns a returned bitmap and frees it with DeleteObject.
struct BITMAP {
  LONG bmType;
  LONG bmWidth;
  LONG bmHeight;
  LONG bmWidthBytes;
  WORD bmPlanes;
  WORD bmBitsPixel;
  void* bmBits;
};
constexpr UINT IMAGE_BITMAP = 0;
constexpr UINT LR_DEFAULTCOLOR = 0x0;
constexpr UINT LR_LOADFROMFILE = 0x10;
constexpr UINT LR_CREATEDIBSECTION = 0x2000;

// [main thread] The bitmap resource name (a text or MAKEINTRESOURCE id, compared without
// regard to case) of the resources; null when missing.
HBITMAP LoadBitmap(HINSTANCE resources, const char* name);
// [main thread] With LR_LOADFROMFILE: the BMP file at the path (no search); else as
// LoadBitmap. Only IMAGE_BITMAP. Null when missing or not a readable BMP.
HANDLE LoadImage(HINSTANCE resources, const char* name, UINT type, int cx, int cy, UINT flags);
// [main thread] Frees a bitmap. FALSE for a null handle.
BOOL DeleteObject(HANDLE object);
// [main thread] Fills a BITMAP (bmBits stays null: the host keeps no pixels). Returns the
// bytes written, 0 for a null handle or a short buffer.
int GetObject(HANDLE object, int size, void* out);

// ---------------------------------------------------------------------------------------
// Per-user registry: keys under HKEY_CURRENT_USER, kept in a file of the configuration
// folder from run to run. Key paths and value names are compared without regard to case.

extern HKEY const HKEY_CURRENT_USER;
using REGSAM = DWORD;
constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
constexpr REGSAM KEY_SET_VALUE = 0x0002;
constexpr REGSAM KEY_READ = 0x20019;
constexpr REGSAM KEY_WRITE = 0x20006;
constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;
constexpr DWORD REG_OPTION_NON_VOLATILE = 0;
constexpr DWORD REG_CREATED_NEW_KEY = 1;
constexpr DWORD REG_OPENED_EXISTING_KEY = 2;
constexpr DWORD REG_NONE = 0;
constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_DWORD = 4;

// [main thread] Opens an existing key; ERROR_FILE_NOT_FOUND when it does not exist. The
// caller closes *result with RegCloseKey.
LONG RegOpenKeyEx(HKEY parent, const char* subKey, DWORD options, REGSAM access, HKEY* result);
// [main thread] Opens the key, creating it (and its parents) when missing; *disposition (when
// given) tells which. The caller closes *result with RegCloseKey.
LONG RegCreateKeyEx(HKEY parent, const char* subKey, DWORD reserved, char* keyClass,
                    DWORD options, REGSAM access, void* security, HKEY* result,
                    DWORD* disposition);
// [main thread] Reads a value. *size is the buffer size in, the data size out (text with its
// terminator). data null: only the size. A buffer too small: ERROR_MORE_DATA with the size
// needed in *size and the buffer untouched. A missing value: ERROR_FILE_NOT_FOUND.
LONG RegQueryValueEx(HKEY key, const char* valueName, DWORD* reserved, DWORD* type, BYTE* data,
                     DWORD* size);
// [main thread] Stores a REG_SZ (text up to its terminator or size bytes) or REG_DWORD (4
// bytes) value and writes the registry file at once (whole, through a temporary file).
LONG RegSetValueEx(HKEY key, const char* valueName, DWORD reserved, DWORD type,
                   const BYTE* data, DWORD size);
// [main thread] Removes a value; ERROR_FILE_NOT_FOUND when missing.
LONG RegDeleteValue(HKEY key, const char* valueName);
// [main thread] Closes a key handle from RegOpenKeyEx or RegCreateKeyEx.
LONG RegCloseKey(HKEY key);

// ---------------------------------------------------------------------------------------
// Processes. Programs are started directly with an argument vector, never through a shell.
// The command line is split into arguments by the platform's rules (blanks separate, double
// quotes group, backslashes escape quotes), once. The renderer's executable names
// (pvengine.exe, pvengine64.exe, pvengine-sse2.exe, in any folder) start `povray` found on
// PATH; "HH.EXE" followed by a help file (file.chm, file.chm::/topic.htm) opens the help.

struct STARTUPINFO {
  DWORD cb;
  DWORD dwFlags;
  WORD wShowWindow;
};
struct PROCESS_INFORMATION {
  HANDLE hProcess;
  HANDLE hThread;
  DWORD dwProcessId;
  DWORD dwThreadId;
};
constexpr DWORD NORMAL_PRIORITY_CLASS = 0x20;
constexpr DWORD HIGH_PRIORITY_CLASS = 0x80;
constexpr DWORD CREATE_NO_WINDOW = 0x08000000;
constexpr DWORD INFINITE = 0xFFFFFFFF;
constexpr DWORD WAIT_OBJECT_0 = 0;
constexpr DWORD WAIT_TIMEOUT = 258;
constexpr DWORD WAIT_FAILED = 0xFFFFFFFF;
constexpr DWORD STILL_ACTIVE = 259;
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOW = 5;

// [main thread] Starts a program. applicationName null: the first argument of commandLine is
// the program (searched on PATH). Otherwise applicationName is the program and commandLine
// its whole command line, program name included by convention (its first argument is
// replaced by the program). currentDirectory null: the host's. The priority class is not
// applied (the host runs programs at its own priority). On success TRUE and *info holds
// two handles the caller closes with CloseHandle; on failure FALSE and GetLastError() tells
// why (ERROR_FILE_NOT_FOUND for a missing program, ERROR_DIRECTORY for a missing folder).
BOOL CreateProcess(const char* applicationName, char* commandLine, void* processAttributes,
                   void* threadAttributes, BOOL inheritHandles, DWORD creationFlags,
                   void* environment, const char* currentDirectory, STARTUPINFO* startupInfo,
                   PROCESS_INFORMATION* info);
// [main thread] Waits for a process handle to end: WAIT_OBJECT_0 when it ended, WAIT_TIMEOUT
// when it still runs after the milliseconds given (INFINITE waits), WAIT_FAILED for a bad
// handle.
DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds);
// [main thread] The exit code of an ended process, STILL_ACTIVE while it runs.
BOOL GetExitCodeProcess(HANDLE process, DWORD* exitCode);
// [main thread] Closes a handle of CreateProcess. A process still running lives on.
BOOL CloseHandle(HANDLE handle);
// [main thread] Opens a file or starts a program with parameters (split as a command line)
// in a folder, without waiting. Returns a value above 32 on success, else the error code.
HINSTANCE ShellExecute(void* window, const char* operation, const char* file,
                       const char* parameters, const char* directory, int showCommand);

// ---------------------------------------------------------------------------------------
// Files.

constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFF;
constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x1;
constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;

// [any] The attributes of a file or folder, INVALID_FILE_ATTRIBUTES when it does not exist.
// A renderer executable name answers as the installed `povray` does.
DWORD GetFileAttributes(const char* path);
// [any] TRUE when the file or folder exists (as GetFileAttributes).
BOOL PathFileExists(const char* path);
