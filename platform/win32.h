// The Win32 subset Quorvane is written against.
//
// On Windows this is <windows.h> itself. Elsewhere it declares the handles,
// records, constants and functions the program calls, with their documented
// names, numeric values and arguments, and the Qt layer under platform/qt/
// implements them. Only what the program uses is declared here, grouped by
// the DLL it comes from, after the basic types they all share.
#pragma once

#ifdef _WIN32

#include <windows.h>
#include <commctrl.h>  // EDITBALLOONTIP and Edit_ShowBalloonTip

#else

#include <cstdint>

// ---- Basic types and records -----------------------------------------------

typedef int BOOL;
typedef unsigned char BYTE;
typedef uint16_t WORD;
// DWORD and LONG are fixed at 32 bits, while UINT and INT follow the compiler's int.
typedef uint32_t DWORD;
typedef int32_t LONG;
typedef unsigned int UINT;
typedef int INT;
// The _PTR types are pointer width, so a WPARAM or LPARAM can carry a pointer, as
// Edit_ShowBalloonTip does with its record's address.
typedef intptr_t INT_PTR;
typedef uintptr_t UINT_PTR;
typedef intptr_t LONG_PTR;
typedef uintptr_t ULONG_PTR;
typedef UINT_PTR WPARAM;
// LPARAM and LRESULT are signed and WPARAM unsigned, so a negative result such as CB_ERR keeps its
// sign in an LRESULT.
typedef LONG_PTR LPARAM;
typedef LONG_PTR LRESULT;
typedef WORD ATOM;
typedef DWORD COLORREF;
typedef char* LPSTR;
typedef const char* LPCSTR;
typedef wchar_t WCHAR;
typedef const WCHAR* LPCWSTR;
typedef void* LPVOID;
typedef void* HANDLE;
typedef HANDLE HGLOBAL;
typedef void* HGDIOBJ;

#define WINAPI
#define CALLBACK
#define TRUE 1
#define FALSE 0

// Counts the terminating null, so a buffer of MAX_PATH chars holds a path of at most 259.
#define MAX_PATH 260

#define LOWORD(l) ((WORD)(((ULONG_PTR)(l)) & 0xffff))
// For 0x00030002, LOWORD gives 2 and HIWORD gives 3; WM_COMMAND carries the control id in the low
// word and the notification, such as CBN_SELCHANGE, in the high word.
#define HIWORD(l) ((WORD)((((ULONG_PTR)(l)) >> 16) & 0xffff))

// Handles are pointers to distinct opaque records, as with STRICT.
struct HWND__;
struct HDC__;
struct HINSTANCE__;
struct HPEN__;
struct HFONT__;
struct HBRUSH__;
struct HBITMAP__;
struct HACCEL__;
struct HCURSOR__;
struct HICON__;
struct HMENU__;
// Each handle points to its own incomplete type, so passing an HPEN where an HBRUSH is wanted does
// not compile. Each one still converts to HGDIOBJ, a void pointer, for SelectObject and
// DeleteObject.
typedef HWND__* HWND;
typedef HDC__* HDC;
typedef HINSTANCE__* HINSTANCE;
typedef HPEN__* HPEN;
typedef HFONT__* HFONT;
typedef HBRUSH__* HBRUSH;
typedef HBITMAP__* HBITMAP;
typedef HACCEL__* HACCEL;
typedef HCURSOR__* HCURSOR;
typedef HICON__* HICON;
typedef HMENU__* HMENU;

typedef struct tagPOINT {
    LONG x;
    LONG y;
} POINT;

typedef struct tagSIZE {
    LONG cx;
    LONG cy;
} SIZE, *LPSIZE;

// right and bottom lie just outside the rectangle, so its width is right - left with no + 1.
typedef struct tagRECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
} RECT;

// ---- Graphics (GDI32) ------------------------------------------------------

typedef struct tagTEXTMETRICA {
    // tmHeight is tmAscent plus tmDescent; add tmExternalLeading for the spacing between lines.
    LONG tmHeight;
    LONG tmAscent;
    LONG tmDescent;
    LONG tmInternalLeading;
    LONG tmExternalLeading;
    LONG tmAveCharWidth;
    LONG tmMaxCharWidth;
    LONG tmWeight;
    LONG tmOverhang;
    LONG tmDigitizedAspectX;
    LONG tmDigitizedAspectY;
    BYTE tmFirstChar;
    BYTE tmLastChar;
    BYTE tmDefaultChar;
    BYTE tmBreakChar;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmPitchAndFamily;
    BYTE tmCharSet;
} TEXTMETRICA;

// Read by ExtCreatePen; with lbStyle BS_SOLID only lbColor counts and lbHatch is ignored.
typedef struct tagLOGBRUSH {
    UINT lbStyle;
    COLORREF lbColor;
    ULONG_PTR lbHatch;
} LOGBRUSH;

typedef struct _DOCINFOA {
    // cbSize must be sizeof(DOCINFOA) before StartDocA reads the record.
    int cbSize;
    LPCSTR lpszDocName;
    LPCSTR lpszOutput;
    LPCSTR lpszDatatype;
    DWORD fwType;
} DOCINFOA;

// Red goes in the low byte: RGB(0x12, 0x34, 0x56) is 0x00563412, and GetRValue, GetGValue and
// GetBValue take 0x12, 0x34 and 0x56 back out.
#define RGB(r, g, b) ((COLORREF)(((BYTE)(r) | ((WORD)((BYTE)(g)) << 8)) | (((DWORD)(BYTE)(b)) << 16)))
#define GetRValue(c) ((BYTE)(c))
#define GetGValue(c) ((BYTE)(((WORD)(c)) >> 8))
#define GetBValue(c) ((BYTE)((c) >> 16))

#define MM_TEXT 1
// In MM_ISOTROPIC, set the window extent before the viewport extent, because the viewport extent
// is adjusted to keep both axes at one scale.
#define MM_ISOTROPIC 7

// Stock objects from GetStockObject are shared and are not passed to DeleteObject.
#define WHITE_BRUSH 0
#define BLACK_PEN 7
#define SYSTEM_FONT 13
#define DEVICE_DEFAULT_FONT 14

#define PS_SOLID 0
#define PS_DASH 1
#define PS_DOT 2
#define PS_DASHDOT 3
#define PS_DASHDOTDOT 4
#define PS_USERSTYLE 7
// The masks split a pen style: PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_FLAT is 0x00010207, whose
// style part is 7 and whose type part is 0x00010000.
#define PS_STYLE_MASK 0x0000000F
#define PS_ENDCAP_FLAT 0x00000200
#define PS_GEOMETRIC 0x00010000
#define PS_TYPE_MASK 0x000F0000
#define BS_SOLID 0

#define FW_NORMAL 400
#define DEFAULT_CHARSET 1
#define OUT_DEFAULT_PRECIS 0
#define CLIP_DEFAULT_PRECIS 0
#define PROOF_QUALITY 2
#define FIXED_PITCH 1
// Pitch and family share CreateFontA's pitch_and_family argument: FIXED_PITCH | FF_MODERN is 0x31.
#define FF_MODERN (3 << 4)

#define LOGPIXELSX 88
// For GetDeviceCaps: the device's pixels per logical inch across and down.
#define LOGPIXELSY 90

// The BitBlt raster operation that copies the source rectangle unchanged.
#define SRCCOPY 0x00CC0020

HGDIOBJ GetStockObject(int object);
// Returns the object that was selected before; select it back before the DC is released or the new
// object is deleted.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
BOOL DeleteObject(HGDIOBJ object);
int SetMapMode(HDC dc, int mode);
BOOL SetWindowExtEx(HDC dc, int x, int y, SIZE* previous);
BOOL SetViewportExtEx(HDC dc, int x, int y, SIZE* previous);
BOOL SetWindowOrgEx(HDC dc, int x, int y, POINT* previous);
BOOL LPtoDP(HDC dc, POINT* points, int count);
// A negative height asks for that character height without internal leading; a positive one asks
// for the cell height.
HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic, DWORD underline,
                  DWORD strike_out, DWORD char_set, DWORD out_precision, DWORD clip_precision, DWORD quality,
                  DWORD pitch_and_family, LPCSTR face_name);
BOOL GetTextMetricsA(HDC dc, TEXTMETRICA* metrics);
// length is a byte count, so the text needs no terminating null.
BOOL TextOutA(HDC dc, int x, int y, LPCSTR text, int length);
BOOL GetTextExtentPoint32A(HDC dc, LPCSTR text, int length, LPSIZE size);
COLORREF SetTextColor(HDC dc, COLORREF colour);
BOOL MoveToEx(HDC dc, int x, int y, POINT* previous);
BOOL LineTo(HDC dc, int x, int y);
BOOL Polyline(HDC dc, const POINT* points, int count);
HPEN CreatePen(int style, int width, COLORREF colour);
HPEN ExtCreatePen(DWORD style, DWORD width, const LOGBRUSH* brush, DWORD style_count, const DWORD* style_entries);
HBRUSH CreateSolidBrush(COLORREF colour);
HDC CreateCompatibleDC(HDC dc);
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
BOOL BitBlt(HDC dc, int x, int y, int width, int height, HDC source, int source_x, int source_y, DWORD rop);
int GetDeviceCaps(HDC dc, int index);
// StartDocA returns a positive job id on success and zero or less on failure; each page lies
// between StartPage and EndPage, and EndDoc closes the job.
int StartDocA(HDC dc, const DOCINFOA* document);
int StartPage(HDC dc);
int EndPage(HDC dc);
int EndDoc(HDC dc);
BOOL DeleteDC(HDC dc);

// ---- Windows, messages, menus and dialogs (USER32) -------------------------

typedef LRESULT(CALLBACK* WNDPROC)(HWND, UINT, WPARAM, LPARAM);
// A dialog procedure returns non-zero for a message it handled and zero otherwise, and does not
// call DefWindowProcA; the dialog's own class supplies the defaults.
typedef INT_PTR(CALLBACK* DLGPROC)(HWND, UINT, WPARAM, LPARAM);

typedef struct tagMSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    // pt is the cursor position in screen coordinates when the message was posted.
    POINT pt;
} MSG;

typedef struct tagPAINTSTRUCT {
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
    BOOL fRestore;
    BOOL fIncUpdate;
    BYTE rgbReserved[32];
} PAINTSTRUCT;

// lpszMenuName may be a name or a MAKEINTRESOURCEA value; a window of the class created without a
// menu of its own gets this one.
typedef struct tagWNDCLASSA {
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
} WNDCLASSA;

// With TME_LEAVE, TrackMouseEvent delivers one WM_MOUSELEAVE, after which tracking ends and must
// be asked for again.
typedef struct tagTRACKMOUSEEVENT {
    DWORD cbSize;
    DWORD dwFlags;
    HWND hwndTrack;
    DWORD dwHoverTime;
} TRACKMOUSEEVENT;

// MAKEWPARAM(5, CBN_SELCHANGE) is 0x00010005, the WM_COMMAND wParam that a combo box with id 5
// sends.
#define MAKEWPARAM(l, h) ((WPARAM)(DWORD)((WORD)(l) | ((DWORD)(WORD)(h) << 16)))
#define MAKEINTRESOURCEA(i) ((LPSTR)((ULONG_PTR)((WORD)(i))))
// MAKEINTRESOURCEA(32512) is the pointer value 32512, whose upper bits are zero, so IS_INTRESOURCE
// tells such ids apart from string names.
#define IS_INTRESOURCE(p) ((((ULONG_PTR)(p)) >> 16) == 0)

// Messages
#define WM_CREATE 0x0001
#define WM_DESTROY 0x0002
#define WM_SIZE 0x0005
#define WM_PAINT 0x000F
#define WM_CLOSE 0x0010
#define WM_QUIT 0x0012
// Returning non-zero from WM_ERASEBKGND tells the system the background is already erased.
#define WM_ERASEBKGND 0x0014
#define WM_KEYDOWN 0x0100
#define WM_KEYUP 0x0101
#define WM_CHAR 0x0102
#define WM_SYSKEYDOWN 0x0104
#define WM_SYSKEYUP 0x0105
// The SYS key messages come while Alt is held, or for F10.
#define WM_SYSCHAR 0x0106
#define WM_INITDIALOG 0x0110
#define WM_COMMAND 0x0111
#define WM_HSCROLL 0x0114
#define WM_MOUSEMOVE 0x0200
#define WM_LBUTTONDOWN 0x0201
#define WM_MOUSELEAVE 0x02A3
#define WM_USER 0x0400
// Messages from WM_USER upward belong to a window class, as the TBM_ values below show; WM_APP and
// above are free for the program's private messages.
#define WM_APP 0x8000

// Set in the wParam of mouse messages while the left button is down.
#define MK_LBUTTON 0x0001
#define TME_LEAVE 0x00000002
#define PM_NOREMOVE 0x0000
// PeekMessageA with PM_NOREMOVE only looks; PM_REMOVE takes the message off the queue, as
// GetMessageA does.
#define PM_REMOVE 0x0001

// Window classes and styles
#define CS_VREDRAW 0x0001
// Either style repaints the whole client area when the window is resized in that direction.
#define CS_HREDRAW 0x0002

#define WS_OVERLAPPED 0x00000000L
#define WS_POPUP 0x80000000L
#define WS_CHILD 0x40000000L
#define WS_VISIBLE 0x10000000L
#define WS_CAPTION 0x00C00000L
#define WS_BORDER 0x00800000L
#define WS_SYSMENU 0x00080000L
#define WS_THICKFRAME 0x00040000L
#define WS_GROUP 0x00020000L
#define WS_TABSTOP 0x00010000L
#define WS_MINIMIZEBOX 0x00020000L
// WS_GROUP equals WS_MINIMIZEBOX and WS_TABSTOP equals WS_MAXIMIZEBOX: the bit means a box on a
// captioned window, and a group start or tab stop on a dialog control.
#define WS_MAXIMIZEBOX 0x00010000L
#define WS_VSCROLL 0x00200000L
// Works out to 0x00CF0000.
#define WS_OVERLAPPEDWINDOW (WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)

// The smallest int, so it cannot be mistaken for a real position or size.
#define CW_USEDEFAULT ((int)0x80000000)
// Negative indexes read the window's own fields; non-negative ones read its extra bytes.
#define GWLP_HINSTANCE (-6)

#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_SHOW 5
// SW_SHOWDEFAULT uses the show state the program was started with.
#define SW_SHOWDEFAULT 10

// Dialogs and their controls
#define DS_MODALFRAME 0x80L
// Styles with the value zero, such as SS_LEFT, ES_LEFT and BS_PUSHBUTTON, add no bits and only
// name the default.
#define SS_LEFT 0x0000L
#define SS_CENTER 0x0001L
#define SS_RIGHT 0x0002L
#define ES_LEFT 0x0000L
#define ES_AUTOHSCROLL 0x0080L
#define BS_PUSHBUTTON 0x0000L
#define BS_DEFPUSHBUTTON 0x0001L
// An auto check box flips its own state on each click; IsDlgButtonChecked reads the state.
#define BS_AUTOCHECKBOX 0x0003L
#define BST_UNCHECKED 0x0000
#define BST_CHECKED 0x0001
#define EM_SETSEL 0x00B1
#define CBS_DROPDOWNLIST 0x0003L
// CB_GETCURSEL returns CB_ERR when nothing is selected.
#define CB_ERR (-1)
#define CB_ADDSTRING 0x0143
#define CB_GETCOUNT 0x0146
#define CB_GETCURSEL 0x0147
#define CB_RESETCONTENT 0x014B
#define CB_SETCURSEL 0x014E
#define CBN_SELCHANGE 1

#define IDOK 1
#define IDCANCEL 2
// MessageBoxA returns IDYES or IDNO for MB_YESNO, and IDOK for MB_OK.
#define IDYES 6
#define IDNO 7

// Menus, accelerators and keys
#define MF_BYCOMMAND 0x0000
#define MF_ENABLED 0x0000
// These equal the kMenu flags of the resource records: MF_GRAYED is kMenuGrayed, MF_DISABLED is
// kMenuInactive, and so on through MF_HELP; MF_SEPARATOR has no kMenu counterpart.
#define MF_GRAYED 0x0001
#define MF_DISABLED 0x0002
#define MF_UNCHECKED 0x0000
#define MF_CHECKED 0x0008
#define MF_POPUP 0x0010
#define MF_SEPARATOR 0x0800
#define MF_HELP 0x4000
#define MF_END 0x0080

// With FVIRTKEY the key is a virtual-key code, and FSHIFT, FCONTROL and FALT add the modifiers
// that must be held.
#define FVIRTKEY 0x01
#define FSHIFT 0x04
#define FCONTROL 0x08
#define FALT 0x10

#define VK_TAB 0x09
#define VK_RETURN 0x0D
#define VK_ESCAPE 0x1B
// VK_PRIOR and VK_NEXT are Page Up and Page Down.
#define VK_PRIOR 0x21
#define VK_NEXT 0x22
#define VK_END 0x23
#define VK_HOME 0x24
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27
#define VK_DOWN 0x28
#define VK_F1 0x70

// Cursors and message boxes
#define IDC_ARROW MAKEINTRESOURCEA(32512)
#define IDC_WAIT MAKEINTRESOURCEA(32514)

#define MB_OK 0x00000000L
#define MB_YESNO 0x00000004L
#define MB_ICONERROR 0x00000010L
#define MB_ICONQUESTION 0x00000020L
#define MB_ICONWARNING 0x00000030L
// The icons share one field and are not independent flags: MB_ICONERROR | MB_ICONQUESTION gives
// MB_ICONWARNING, so pass only one icon.
#define MB_ICONINFORMATION 0x00000040L

HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name);
HICON LoadIconA(HINSTANCE instance, LPCSTR name);
// Returns the cursor it replaces, so a wait cursor set from IDC_WAIT can be undone.
HCURSOR SetCursor(HCURSOR cursor);
ATOM RegisterClassA(const WNDCLASSA* window_class);
HWND CreateWindowExA(DWORD ex_style, LPCSTR class_name, LPCSTR window_name, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param);
BOOL ShowWindow(HWND window, int show);
BOOL UpdateWindow(HWND window);
BOOL DestroyWindow(HWND window);
BOOL IsWindowVisible(HWND window);
BOOL IsWindowEnabled(HWND window);
LONG_PTR GetWindowLongPtrA(HWND window, int index);
HWND SetFocus(HWND window);
BOOL GetClientRect(HWND window, RECT* rect);
// A null rect marks the whole client area; the repaint arrives later as WM_PAINT.
BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase);
// Each BeginPaint needs its EndPaint with the same PAINTSTRUCT, both while handling WM_PAINT.
HDC BeginPaint(HWND window, PAINTSTRUCT* paint);
BOOL EndPaint(HWND window, const PAINTSTRUCT* paint);
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
BOOL TrackMouseEvent(TRACKMOUSEEVENT* track);

// Returns zero when it takes WM_QUIT and -1 on failure, so keep looping only while the result is
// greater than zero.
BOOL GetMessageA(MSG* message, HWND window, UINT filter_min, UINT filter_max);
BOOL PeekMessageA(MSG* message, HWND window, UINT filter_min, UINT filter_max, UINT remove);
BOOL TranslateMessage(const MSG* message);
LRESULT DispatchMessageA(const MSG* message);
LRESULT SendMessageA(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
// PostMessageA queues the message and returns at once; SendMessageA calls the window procedure and
// returns its result.
BOOL PostMessageA(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
void PostQuitMessage(int exit_code);
LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

HMENU GetMenu(HWND window);
BOOL EnableMenuItem(HMENU menu, UINT id, UINT enable);
// Returns the previous check state, or (DWORD)-1 when the item does not exist.
DWORD CheckMenuItem(HMENU menu, UINT id, UINT check);
HACCEL LoadAcceleratorsA(HINSTANCE instance, LPCSTR name);
// Non-zero when the message became a WM_COMMAND; the message must then not also be translated and
// dispatched.
int TranslateAcceleratorA(HWND window, HACCEL table, MSG* message);

INT_PTR DialogBoxParamA(HINSTANCE instance, LPCSTR template_name, HWND owner, DLGPROC procedure, LPARAM init_param);
// DialogBoxParamA runs its own loop and returns the value given to EndDialog. CreateDialogParamA
// returns at once, and its dialog needs IsDialogMessageA in the main loop for Tab and Enter to
// work.
HWND CreateDialogParamA(HINSTANCE instance, LPCSTR template_name, HWND owner, DLGPROC procedure, LPARAM init_param);
BOOL IsDialogMessageA(HWND dialog, MSG* message);
BOOL EndDialog(HWND dialog, INT_PTR result);
HWND GetDlgItem(HWND dialog, int id);
BOOL SetDlgItemTextA(HWND dialog, int id, LPCSTR text);
// max_count includes the terminating null; the result is the length copied, without it.
UINT GetDlgItemTextA(HWND dialog, int id, LPSTR text, int max_count);
UINT IsDlgButtonChecked(HWND dialog, int id);
BOOL CheckDlgButton(HWND dialog, int id, UINT check);

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
BOOL MessageBeep(UINT type);

// ---- Common dialogs (COMDLG32) ---------------------------------------------

typedef UINT_PTR(CALLBACK* LPPRINTHOOKPROC)(HWND, UINT, WPARAM, LPARAM);
typedef UINT_PTR(CALLBACK* LPSETUPHOOKPROC)(HWND, UINT, WPARAM, LPARAM);
typedef UINT_PTR(CALLBACK* LPOFNHOOKPROC)(HWND, UINT, WPARAM, LPARAM);

// lStructSize must be sizeof the record. With PD_RETURNDC, the chosen printer's DC comes back in
// hDC and is freed with DeleteDC.
typedef struct tagPDA {
    DWORD lStructSize;
    HWND hwndOwner;
    HGLOBAL hDevMode;
    HGLOBAL hDevNames;
    HDC hDC;
    DWORD Flags;
    WORD nFromPage;
    WORD nToPage;
    WORD nMinPage;
    WORD nMaxPage;
    WORD nCopies;
    HINSTANCE hInstance;
    LPARAM lCustData;
    LPPRINTHOOKPROC lpfnPrintHook;
    LPSETUPHOOKPROC lpfnSetupHook;
    LPCSTR lpPrintTemplateName;
    LPCSTR lpSetupTemplateName;
    HGLOBAL hPrintTemplate;
    HGLOBAL hSetupTemplate;
} PRINTDLGA;

typedef struct tagOFNA {
    DWORD lStructSize;
    HWND hwndOwner;
    HINSTANCE hInstance;
    // lpstrFilter is pairs of null-terminated strings, a description then a pattern, ended by one
    // more null.
    LPCSTR lpstrFilter;
    LPSTR lpstrCustomFilter;
    DWORD nMaxCustFilter;
    DWORD nFilterIndex;
    LPSTR lpstrFile;
    // nMaxFile is the size of lpstrFile in chars; after a choice, nFileOffset and nFileExtension
    // are indexes into it.
    DWORD nMaxFile;
    LPSTR lpstrFileTitle;
    DWORD nMaxFileTitle;
    LPCSTR lpstrInitialDir;
    LPCSTR lpstrTitle;
    DWORD Flags;
    WORD nFileOffset;
    WORD nFileExtension;
    LPCSTR lpstrDefExt;
    LPARAM lCustData;
    LPOFNHOOKPROC lpfnHook;
    LPCSTR lpTemplateName;
    void* pvReserved;
    DWORD dwReserved;
    DWORD FlagsEx;
} OPENFILENAMEA;

#define PD_NOSELECTION 0x00000004
#define PD_NOPAGENUMS 0x00000008
#define PD_PRINTSETUP 0x00000040
#define PD_RETURNDC 0x00000100
#define PD_SHOWHELP 0x00000800

#define OFN_OVERWRITEPROMPT 0x00000002
#define OFN_HIDEREADONLY 0x00000004
#define OFN_NOCHANGEDIR 0x00000008
#define OFN_PATHMUSTEXIST 0x00000800
#define OFN_FILEMUSTEXIST 0x00001000

BOOL PrintDlgA(PRINTDLGA* settings);
BOOL GetSaveFileNameA(OPENFILENAMEA* dialog);
BOOL GetOpenFileNameA(OPENFILENAMEA* dialog);

// ---- Common controls (COMCTL32) --------------------------------------------

typedef struct tagINITCOMMONCONTROLSEX {
    DWORD dwSize;
    DWORD dwICC;
} INITCOMMONCONTROLSEX, *LPINITCOMMONCONTROLSEX;
#define ICC_BAR_CLASSES 0x00000004

// ICC_BAR_CLASSES registers the trackbar class, among others, and must be done before a trackbar
// is created.
BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* controls);

// The balloon tip of an edit control, with its reason for a refusal.
typedef struct _tagEDITBALLOONTIP {
    DWORD cbStruct;
    // The title and text are wide strings, even alongside the A functions.
    LPCWSTR pszTitle;
    LPCWSTR pszText;
    INT ttiIcon;
} EDITBALLOONTIP, *PEDITBALLOONTIP;

#define ECM_FIRST 0x1500
// Works out to 0x1503, and EM_HIDEBALLOONTIP to 0x1504.
#define EM_SHOWBALLOONTIP (ECM_FIRST + 3)
#define EM_HIDEBALLOONTIP (ECM_FIRST + 4)
#define TTI_NONE 0
#define TTI_INFO 1
#define TTI_WARNING 2
#define TTI_ERROR 3
#define Edit_ShowBalloonTip(hwnd, peditballoontip) \
    ((BOOL)SendMessageA((hwnd), EM_SHOWBALLOONTIP, 0, (LPARAM)(peditballoontip)))
#define Edit_HideBalloonTip(hwnd) ((BOOL)SendMessageA((hwnd), EM_HIDEBALLOONTIP, 0, 0))

// The trackbar, the Sliders window's control.
#define TRACKBAR_CLASSA "msctls_trackbar32"
#define TRACKBAR_CLASS TRACKBAR_CLASSA
#define TBS_NOTICKS 0x0010

#define TBM_GETPOS (WM_USER)
// TBM_GETPOS is 0x0400 and TBM_SETPOS is 0x0405; a non-zero wParam to TBM_SETPOS redraws the
// thumb.
#define TBM_SETPOS (WM_USER + 5)
#define TBM_SETRANGEMIN (WM_USER + 7)
// Each takes the bound in lParam and a redraw flag in wParam.
#define TBM_SETRANGEMAX (WM_USER + 8)
#define TBM_SETPAGESIZE (WM_USER + 21)
// The line size is the step for the arrow keys; the page size is the step for Page Up, Page Down
// and clicks beside the thumb.
#define TBM_SETLINESIZE (WM_USER + 23)

// What moved a trackbar, in LOWORD(wParam) of its WM_HSCROLL.
#define TB_LINEUP 0
#define TB_LINEDOWN 1
#define TB_PAGEUP 2
#define TB_PAGEDOWN 3
#define TB_THUMBPOSITION 4
// TB_THUMBTRACK arrives repeatedly while the thumb is dragged, then TB_THUMBPOSITION and
// TB_ENDTRACK arrive when it is let go.
#define TB_THUMBTRACK 5
#define TB_TOP 6
#define TB_BOTTOM 7
#define TB_ENDTRACK 8

// ---- The program entry; the layer's main() calls it ------------------------

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR command_line, int show);

#endif
