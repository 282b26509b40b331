// gui_probe.cpp -- what a person sees of the example GUI host, read from another process for
// the SDK's GUI test: one JSON object on standard output naming the main frame's title, its
// status bar's message, its design windows, the toolbar (where it is docked or whether it
// floats, and each button's command and place on the screen), an open popup menu and an open
// dialog with the control that has the focus (and whether it is the default push button now)
// and the dialog's default identifier.
//   gui_probe.exe      (status 1 when there is no main frame)
// Toolbar messages that fill a structure are sent with a buffer in the host's own memory.
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string Json(const std::wstring& text)
{
    std::string out = "\"";
    for (wchar_t c : text) {
        if (c == L'"' || c == L'\\')
            out += '\\', out += static_cast<char>(c);
        else if (c < 0x20 || c > 0x7E) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
            out += escape;
        } else
            out += static_cast<char>(c);
    }
    return out + "\"";
}

std::wstring Text(HWND hwnd)
{
    wchar_t text[512] = {};
    ::SendMessageTimeoutW(hwnd, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 2000, nullptr);
    return text;
}

std::wstring ClassOf(HWND hwnd)
{
    wchar_t name[128] = {};
    ::GetClassNameW(hwnd, name, 128);
    return name;
}

std::string Rect(HWND hwnd)
{
    RECT r = {};
    ::GetWindowRect(hwnd, &r);
    char out[96];
    std::snprintf(out, sizeof out, "[%ld, %ld, %ld, %ld]", r.left, r.top, r.right, r.bottom);
    return out;
}

// The visible top-level windows of the process that owns `main`, main included.
std::vector<HWND> ProcessWindows(DWORD process)
{
    std::vector<HWND> found;
    struct Search {
        DWORD process;
        std::vector<HWND>* found;
    } search{process, &found};
    ::EnumWindows(
        [](HWND hwnd, LPARAM data) {
            auto* s = reinterpret_cast<Search*>(data);
            DWORD owner = 0;
            ::GetWindowThreadProcessId(hwnd, &owner);
            if (owner == s->process && ::IsWindowVisible(hwnd))
                s->found->push_back(hwnd);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return found;
}

HWND FindDescendant(HWND parent, const wchar_t* className)
{
    struct Search {
        const wchar_t* name;
        HWND found;
    } search{className, nullptr};
    ::EnumChildWindows(
        parent,
        [](HWND hwnd, LPARAM data) {
            auto* s = reinterpret_cast<Search*>(data);
            if (ClassOf(hwnd) == s->name) {
                s->found = hwnd;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// A buffer in the host's memory for the toolbar messages that fill a structure.
class RemoteBuffer {
public:
    RemoteBuffer(DWORD process, size_t size)
        : m_process(::OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, process)),
          m_size(size)
    {
        if (m_process)
            m_address = ::VirtualAllocEx(m_process, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    }
    ~RemoteBuffer()
    {
        if (m_address)
            ::VirtualFreeEx(m_process, m_address, 0, MEM_RELEASE);
        if (m_process)
            ::CloseHandle(m_process);
    }
    RemoteBuffer(const RemoteBuffer&) = delete;
    RemoteBuffer& operator=(const RemoteBuffer&) = delete;

    // Sends the message with the buffer as lParam and copies the buffer back into `out`.
    bool Send(HWND hwnd, UINT message, WPARAM wParam, void* out)
    {
        if (!m_address || !::SendMessageW(hwnd, message, wParam, reinterpret_cast<LPARAM>(m_address)))
            return false;
        SIZE_T read = 0;
        return ::ReadProcessMemory(m_process, m_address, out, m_size, &read) && read == m_size;
    }

private:
    HANDLE m_process;
    size_t m_size;
    void* m_address = nullptr;
};

std::string Toolbar(HWND toolbar, DWORD process)
{
    std::string out = "{\"dock\": " + std::to_string(::GetDlgCtrlID(::GetParent(toolbar)));
    out += ", \"visible\": " + std::string(::IsWindowVisible(toolbar) ? "true" : "false");
    out += ", \"rect\": " + Rect(toolbar) + ", \"buttons\": [";
    const int count = static_cast<int>(::SendMessageW(toolbar, TB_BUTTONCOUNT, 0, 0));
    RemoteBuffer button(process, sizeof(TBBUTTON)), rect(process, sizeof(RECT));
    for (int i = 0; i < count; ++i) {
        TBBUTTON info = {};
        RECT place = {};
        button.Send(toolbar, TB_GETBUTTON, i, &info);
        rect.Send(toolbar, TB_GETITEMRECT, i, &place);
        ::MapWindowPoints(toolbar, nullptr, reinterpret_cast<POINT*>(&place), 2);
        char entry[128];
        std::snprintf(entry, sizeof entry, "%s{\"id\": %d, \"rect\": [%ld, %ld, %ld, %ld]}", i ? ", " : "",
                      info.idCommand, place.left, place.top, place.right, place.bottom);
        out += entry;
    }
    return out + "]}";
}

} // namespace

int main()
{
    // The main frame: the visible top-level window with a menu bar and an MDI client.
    HWND frame = nullptr;
    ::EnumWindows(
        [](HWND hwnd, LPARAM data) {
            if (::IsWindowVisible(hwnd) && ::GetMenu(hwnd) && FindDescendant(hwnd, L"MDIClient")) {
                *reinterpret_cast<HWND*>(data) = hwnd;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&frame));
    if (!frame) {
        std::printf("{}\n");
        return 1;
    }
    DWORD process = 0;
    const DWORD thread = ::GetWindowThreadProcessId(frame, &process);
    RECT client = {};
    ::GetClientRect(frame, &client);
    ::MapWindowPoints(frame, nullptr, reinterpret_cast<POINT*>(&client), 2);
    char clientText[96];
    std::snprintf(clientText, sizeof clientText, "[%ld, %ld, %ld, %ld]", client.left, client.top, client.right,
                  client.bottom);
    std::string out = "{\"title\": " + Json(Text(frame)) + ", \"rect\": " + Rect(frame) + ", \"client\": " + clientText;
    if (HWND status = FindDescendant(frame, L"msctls_statusbar32"))
        out += ", \"status\": " + Json(Text(status));

    out += ", \"designs\": [";
    HWND mdiClient = FindDescendant(frame, L"MDIClient");
    bool first = true;
    for (HWND child = ::GetWindow(mdiClient, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        out += (first ? "" : ", ") + std::string("{\"title\": ") + Json(Text(child)) + ", \"rect\": " + Rect(child) + "}";
        first = false;
    }
    out += "]";

    // The toolbar docked in the frame, or in a floating frame of the process.
    HWND toolbar = FindDescendant(frame, TOOLBARCLASSNAMEW);
    HWND floating = nullptr;
    for (HWND window : ProcessWindows(process)) {
        if (window == frame)
            continue;
        const std::wstring name = ClassOf(window);
        if (name == L"#32768")
            out += ", \"popup\": {\"rect\": " + Rect(window) + "}";
        else if (name == L"#32770") {
            HWND focus = nullptr;
            GUITHREADINFO info = {};
            info.cbSize = sizeof info;
            if (::GetGUIThreadInfo(thread, &info))
                focus = info.hwndFocus;
            const LRESULT defaultId = ::SendMessageW(window, DM_GETDEFID, 0, 0);
            // A push button with the focus answers whether it is the default one now.
            const LRESULT code = focus ? ::SendMessageW(focus, WM_GETDLGCODE, 0, 0) : 0;
            out += ", \"dialog\": {\"title\": " + Json(Text(window)) + ", \"rect\": " + Rect(window) +
                   ", \"focus\": " + std::to_string(focus ? ::GetDlgCtrlID(focus) : 0) +
                   ", \"focus_is_default\": " + ((code & DLGC_DEFPUSHBUTTON) ? "true" : "false") +
                   ", \"default\": " + std::to_string(HIWORD(defaultId) == DC_HASDEFID ? LOWORD(defaultId) : 0) + "}";
        } else if (HWND bar = FindDescendant(window, TOOLBARCLASSNAMEW); bar && !toolbar) {
            toolbar = bar;
            floating = window;
        }
    }
    if (toolbar) {
        out += ", \"toolbar\": " + Toolbar(toolbar, process);
        out += ", \"floating\": " + (floating ? "{\"title\": " + Json(Text(floating)) + ", \"rect\": " + Rect(floating) + "}"
                                              : std::string("null"));
    }
    std::printf("%s}\n", out.c_str());
    return 0;
}
