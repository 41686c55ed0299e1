// Stand-in for the Windows types and the COM task allocator the boundary uses.
#pragma once
#include <cstddef>
#include <cstdint>

typedef int32_t BOOL;
typedef uint32_t DWORD;
typedef void* LPVOID;
typedef struct HINSTANCE__* HINSTANCE;
typedef HINSTANCE HMODULE;
typedef struct HWND__* HWND;
typedef struct HDC__* HDC;
typedef struct HPALETTE__* HPALETTE;
typedef struct HBITMAP__* HBITMAP;
typedef struct HMENU__* HMENU;
typedef struct HICON__* HICON;
typedef struct HCURSOR__* HCURSOR;
typedef uint32_t COLORREF;

#define TRUE 1
#define FALSE 0
#define DLL_PROCESS_DETACH 0
#define DLL_PROCESS_ATTACH 1
#define DLL_THREAD_ATTACH 2
#define DLL_THREAD_DETACH 3

struct POINT {
  int32_t x;
  int32_t y;
};

typedef struct tagRECT {
  int32_t left, top, right, bottom;
} RECT;

// The COM task allocator; on Unix the managed marshaller frees with free().
void* CoTaskMemAlloc(size_t cb);
void CoTaskMemFree(void* pv);
