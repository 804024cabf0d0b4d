// Calls FlatBridge.dll through its real exports (LoadLibrary + GetProcAddress) and checks
// what arrives on both sides. The library headers are used for record layouts only; every
// call goes through the export table.
#include <windows.h>

#include <float.h>
#include <stdarg.h>
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <type_traits>
#include <vector>

#include "imgui.h"
#include "imgui_internal.h"
#include "cimgui.h"
#include "cimplot.h"

// Main loads the library, binds the function pointers registered by the FN lines, redirects the
// library's assertion handler to a recorder and then runs a table of tests. The tests call through
// those pointers and report with CHECK, which counts a failure and lets the test go on; the count
// decides the exit code. Shared state is the allocator statistics, the recorded assertions and the
// captured clipboard text, and a test resets what it is about to measure. The pointers are null
// until BindAll has run, and the assertion patch has to be in place before the tests, since some
// of them provoke assertions on purpose.
extern "C" int CHeaderChecks(HMODULE dll, char* failure, size_t size); // flatapi_c_header_checks.c

// Set once in main before BindAll; RAW and ExportedNames also read it, so neither works before the
// load.
static HMODULE g_dll;
// Counts failed checks, not failed tests. Main compares the value before and after a test to print
// its verdict.
static int g_failures;

// A failed check does not leave the test, so code that depends on the condition needs its own
// guard, as the vertex check in TestImageWithBg has. The do/while makes the macro a single
// statement that works in an unbraced if or for.
#define CHECK(cond)                                                                   \
    do {                                                                              \
        if (!(cond)) {                                                                \
            fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond); \
            g_failures++;                                                             \
        }                                                                             \
    } while (0)

// Function pointers typed by the prototypes in cimgui.h, bound by name after LoadLibrary.
struct Binding {
    // Address of the p_ variable to fill. It is untyped so that pointers of different signatures
    // fit in one list.
    void** slot;
    // Comes from the stringized macro argument, a literal, so the bare pointer stays valid for the
    // whole run.
    const char* name;
};
// The list is a local static because Registrar objects fill it during static initialisation; it is
// built on first use and does not depend on which global is initialised first.
static std::vector<Binding>& Bindings() {
    static std::vector<Binding> list;
    return list;
}
// Exists only for the side effect of its constructor, which puts one slot and name on the list
// before main starts.
struct Registrar {
    Registrar(void** slot, const char* name) { Bindings().push_back({slot, name}); }
};
// FN(igEnd) defines p_igEnd with the type of the header's prototype and registers it under
// "igEnd". The function is named only inside decltype, which is not evaluated, so no import of it
// is needed at link time, and a call with unsuitable arguments fails to compile.
#define FN(name)                        \
    static decltype(&::name) p_##name; \
    static Registrar reg_##name(reinterpret_cast<void**>(&p_##name), #name)

// Stops at the first missing export, which leaves the later slots null. Main therefore exits on
// false instead of running part of the tests.
static bool BindAll() {
    for (const Binding& b : Bindings()) {
        *b.slot = reinterpret_cast<void*>(GetProcAddress(g_dll, b.name));
        if (!*b.slot) {
            fprintf(stderr, "export %s not found\n", b.name);
            return false;
        }
    }
    return true;
}
// Function pointer of a deliberately different type, to look at the raw convention.
#define RAW(type, name) reinterpret_cast<type>(reinterpret_cast<void*>(GetProcAddress(g_dll, #name)))

// ---- assertion recorder: FlatBridge's import of msvcrt _assert is patched at run time ----

struct AssertRecord {
    // Copies of the texts, so a record does not depend on how long the library keeps its strings.
    std::string expr, file;
    unsigned line;
};
// Main clears this before each test. Tests that count assertions clear it again right before the
// calls they measure.
static std::vector<AssertRecord> g_asserts;

// Returns to the caller, unlike the real _assert, which ends the program. The library thus runs on
// after a failed assertion, and one call can record several, as the last row of TestLayoutCheck
// needs. Null texts become empty because std::string must not be built from null.
static void __cdecl RecordAssert(const char* expr, const char* file, unsigned line) {
    g_asserts.push_back({expr ? expr : "", file ? file : "", line});
}

// Walks the import table of a loaded 64-bit module and overwrites the address it calls for one
// named function. Only calls made by that module through its import table are redirected. Table
// entries are offsets from the load address, hence the additions to base. Returns false if the
// module does not import the function by name from that DLL.
static bool PatchImport(HMODULE module, const char* dll, const char* function, void* replacement) {
    BYTE* base = reinterpret_cast<BYTE*>(module);
    auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
    auto* nt = reinterpret_cast<IMAGE_NT_HEADERS64*>(base + dos->e_lfanew);
    IMAGE_DATA_DIRECTORY dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    for (auto* imp = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + dir.VirtualAddress); imp->Name; imp++) {
        // Windows treats DLL names without regard to case, and the import table may spell them
        // either way.
        if (_stricmp(reinterpret_cast<char*>(base + imp->Name), dll) != 0) continue;
        // The loader has overwritten FirstThunk with addresses, so the names have to come from
        // OriginalFirstThunk. The two arrays run in parallel: entry n of one belongs to entry n of
        // the other, which is why both pointers advance together.
        auto* names = reinterpret_cast<IMAGE_THUNK_DATA64*>(base + imp->OriginalFirstThunk);
        auto* slots = reinterpret_cast<IMAGE_THUNK_DATA64*>(base + imp->FirstThunk);
        for (; names->u1.AddressOfData; names++, slots++) {
            // An import by ordinal has no name. Its value is a number with the top bit set, and
            // using it as an offset would read unrelated memory.
            if (IMAGE_SNAP_BY_ORDINAL64(names->u1.Ordinal)) continue;
            auto* byName = reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
            if (strcmp(reinterpret_cast<char*>(byName->Name), function) != 0) continue;
            DWORD old;
            // The address table may be write-protected once the module is loaded, so the slot is
            // made writable for the one store and then given its old protection back.
            VirtualProtect(&slots->u1.Function, sizeof(void*), PAGE_READWRITE, &old);
            slots->u1.Function = reinterpret_cast<ULONGLONG>(replacement);
            VirtualProtect(&slots->u1.Function, sizeof(void*), old, &old);
            return true;
        }
    }
    return false;
}

// Ends the process with code 3, apart from 1 for failed checks and 2 for a setup that did not
// succeed. ExitProcess does not return, so the filter has no result to give.
static LONG WINAPI CrashFilter(EXCEPTION_POINTERS* e) {
    fprintf(stderr, "unhandled exception 0x%08lx at %p\n", e->ExceptionRecord->ExceptionCode,
            e->ExceptionRecord->ExceptionAddress);
    // ExitProcess skips the C runtime's normal exit, so the message is flushed by hand first.
    fflush(stderr);
    ExitProcess(3);
}

// ---- counting allocator ---------------------------------------------------------

struct AllocStats {
    // Requests refused because of the fail switch are not in allocs, and frees of null are not in
    // frees, so equal counts mean as many blocks went back as were handed out.
    int allocs = 0, frees = 0;
    size_t lastSize = 0;
    // Kept for comparing addresses only; after the matching free, both this and lastFree point to
    // memory that is gone.
    void* lastAlloc = nullptr;
    void* lastFree = nullptr;
    // While set, CountingAlloc returns null and leaves the counters alone. Tests set it just
    // around the call that has to cope with the failure.
    bool fail = false;
};
// Reset by assigning a fresh AllocStats right before the step to be measured. Blocks handed out
// before the reset still count in frees when they are released after it.
static AllocStats g_alloc;

// Once installed it is not taken out again, so the later tests and their contexts also allocate
// through it. The unused parameter is the user data pointer, registered as null.
static void* CountingAlloc(size_t size, void*) {
    if (g_alloc.fail) return nullptr;
    g_alloc.allocs++;
    g_alloc.lastSize = size;
    return g_alloc.lastAlloc = malloc(size);
}
static void CountingFree(void* p, void*) {
    // Freeing null is legal and releases nothing; counting it would upset the comparison with
    // allocs.
    if (!p) return;
    g_alloc.frees++;
    g_alloc.lastFree = p;
    free(p);
}

// ---- exports used --------------------------------------------------------------------

FN(igSetAllocatorFunctions);
FN(igMemAlloc);
FN(igGET_FLT_MAX);
FN(igGET_FLT_MIN);
FN(ImVec2_ImVec2_Float);
FN(ImVec2_destroy);
FN(ImGuiIO_ImGuiIO);
FN(ImGuiIO_destroy);
FN(ImGuiStyle_ImGuiStyle);
FN(ImGuiStyle_destroy);
FN(ImGuiTextFilter_destroy);
FN(ImTextureRef_ImTextureRef_TextureID);
FN(ImTextureRef_GetTexID);
FN(ImTextureRef_destroy);
FN(ImVector_ImWchar_create);
FN(ImVector_ImWchar_destroy);
FN(ImVector_ImWchar_Init);
FN(ImVector_ImWchar_UnInit);
FN(igCreateContext);
FN(igDestroyContext);
FN(igGetIO_Nil);
FN(igGetPlatformIO_Nil);
FN(igGetMainViewport);
FN(igNewFrame);
FN(igRender);
FN(igBegin);
FN(igEnd);
FN(igText);
FN(igSetNextWindowPos);
FN(igSetNextWindowSize);
FN(igGetWindowPos);
FN(igGetContentRegionAvail);
FN(igColorConvertU32ToFloat4);
FN(ImColor_HSV);
FN(igTreeNode_StrStr);
FN(igTreeNodeV_Str);
FN(igTreePop);
FN(igSetNextItemOpen);
FN(igGetItemID);
FN(igLogToClipboard);
FN(igLogFinish);
FN(igImageWithBg);
FN(igGetWindowDrawList);
FN(ImDrawCmd_GetTexID);
FN(igDebugCheckVersionAndDataLayout);
FN(igGetVersion);
FN(ImGuiPlatformIO_Set_Platform_GetWindowPos);
FN(ImGuiPlatformIO_Set_Platform_GetWindowSize);
FN(ImPlot_CreateContext);
FN(ImPlot_DestroyContext);
FN(ImPlot_GetCurrentContext);
FN(ImPlot_ImRemap_S32);
FN(ImPlot_ImRemap_Float);
FN(ImPlot_ImRemap_double);
FN(ImPlot_ImMean_U8Ptr);
FN(ImPlot_ImSum_U8Ptr);
FN(ImPlot_ImMinMaxArray_doublePtr);
FN(ImPlotTime_FromDouble);
FN(ImPlotPoint_ImPlotPoint_Vec2);
FN(ImPlotPoint_destroy);
FN(ImPlotRect_ImPlotRect_Nil);
FN(ImPlotRect_destroy);
FN(ImPlotAxis_ImPlotAxis);
FN(ImPlotAxis_destroy);
FN(ImPlotTicker_AddTick_doubleStr);
FN(ImPlotTicker_GetText_Int);
FN(ImPlot_LabelAxisValue);
FN(ImPlotPlot_GetAxisLabel);
FN(ImPlot_Formatter_Default);
FN(ImPlotPlot_ImPlotPlot);
FN(ImPlotPlot_destroy);
FN(ImPlotPlot_SetAxisLabel);
FN(ImPlot_BeginPlot);
FN(ImPlot_EndPlot);
FN(ImPlot_SetupAxes);
FN(ImPlot_GetPlotLimits);
FN(ImPlot_PlotLineG);
FN(ImPlot_PlotShadedG);

// GUI internal half
FN(igGetCurrentContext);
FN(igSetCurrentContext);
FN(igGetIO_ContextPtr);
FN(igGetPlatformIO_ContextPtr);
FN(igGetKeyData_Key);
FN(igGetKeyData_ContextPtr);
FN(igCalcItemSize);
FN(igGetItemRectSize);
FN(igTextAligned);
FN(igTextAlignedV);
FN(igImMin);
FN(igImMax);
FN(igImClamp);
FN(igImLerp_Vec2Float);
FN(igImLerp_Vec2Vec2);
FN(igImLerp_Vec4);
FN(igImTrunc_Float);
FN(igImTrunc_Vec2);
FN(igImFloor_Float);
FN(igImFloor_Vec2);
FN(igImRotate);
FN(igImMul);
FN(igImFormatString);
FN(igImFormatStringV);
FN(igImFormatStringToTempBuffer);
FN(igImFormatStringToTempBufferV);
FN(ImRect_ImRect_Float);
FN(ImRect_destroy);
FN(ImRect_GetCenter);
FN(ImRect_GetSize);
FN(ImRect_ToVec4);
FN(ImRect_AsVec4);
FN(ImVec1_ImVec1_Float);
FN(ImVec1_destroy);
FN(ImVec2ih_ImVec2ih_short);
FN(ImVec2ih_destroy);
FN(ImGuiDockNode_ImGuiDockNode);
FN(ImGuiDockNode_destroy);
FN(ImGuiTabBar_ImGuiTabBar);
FN(ImGuiTabBar_destroy);
FN(ImGuiStyleMod_ImGuiStyleMod_Float);
FN(ImGuiStyleMod_destroy);
FN(ImGuiListClipperRange_FromIndices);
FN(ImGuiTextBuffer_ImGuiTextBuffer);
FN(ImGuiTextBuffer_destroy);
FN(ImGuiTextBuffer_c_str);
FN(ImGuiTextBuffer_appendf);
FN(ImGuiTextBuffer_appendfv);

// ---- frame helpers -----------------------------------------------------------------

static std::string g_clipboard;
// Receives the text that igLogFinish sends to the clipboard, so the system clipboard stays out of
// the tests. It appends; LoggedText empties the string before each capture.
static void CaptureClipboard(ImGuiContext*, const char* text) { g_clipboard += text; }

// Prepares a context that can run frames without a window or renderer. It must be called while no
// context is current: igCreateContext leaves an existing current one in place, and the settings
// below would then go to that one. The caller destroys the result.
static ImGuiContext* StartContext() {
    ImGuiContext* ctx = p_igCreateContext(nullptr);
    ImGuiIO* io = p_igGetIO_Nil();
    // No settings file is read or written, so window state cannot carry over from one run to the
    // next.
    io->IniFilename = nullptr;
    io->DisplaySize = ImVec2(800, 600);
    io->DeltaTime = 1.0f / 60.0f;
    // Tells the library that the backend handles texture updates. Without it the font atlas would
    // have to be built by hand before the first frame.
    io->BackendFlags |= ImGuiBackendFlags_RendererHasTextures;
    p_igGetPlatformIO_Nil()->Platform_SetClipboardTextFn = CaptureClipboard;
    return ctx;
}

// Places the window at (10, 20) with size 300 x 200, the numbers TestResultPointers compares
// against. The result of igBegin is ignored because igEnd is due either way. Must be followed by
// EndTestWindow.
static void BeginTestWindow() {
    p_igNewFrame();
    p_igSetNextWindowPos(ImVec2(10, 20), ImGuiCond_Always, ImVec2(0, 0));
    p_igSetNextWindowSize(ImVec2(300, 200), ImGuiCond_Always);
    p_igBegin("Test", nullptr, 0);
}

// igRender closes the frame, which allows another BeginTestWindow on the same context, as
// PlotGetterFrame needs.
static void EndTestWindow() {
    p_igEnd();
    p_igRender();
}

// Returns what body printed. The text reaches g_clipboard only when igLogFinish flushes the log,
// so the copy is taken after it. Needs an open window. The body is a plain function pointer, so a
// lambda passed here cannot capture anything.
static std::string LoggedText(void (*body)()) {
    g_clipboard.clear();
    p_igLogToClipboard(-1);
    body();
    p_igLogFinish();
    return g_clipboard;
}

// A va_list can only be started inside a variadic function, so this wrapper turns ordinary
// arguments into one for the V export. The four wrappers below do the same for theirs, and each
// pairs va_start with va_end.
static bool CallTreeNodeV(const char* id, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    bool r = p_igTreeNodeV_Str(id, fmt, args);
    va_end(args);
    return r;
}

static int CallFormatStringV(char* buf, size_t size, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    int r = p_igImFormatStringV(buf, size, fmt, args);
    va_end(args);
    return r;
}

// The library sets *b and *e to the start and end of text in its own temporary buffer, so the
// caller has to copy it before the next formatting call.
static void CallFormatStringToTempBufferV(const char** b, const char** e, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    p_igImFormatStringToTempBufferV(b, e, fmt, args);
    va_end(args);
}

static void CallAppendfv(ImGuiTextBuffer* buf, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    p_ImGuiTextBuffer_appendfv(buf, fmt, args);
    va_end(args);
}

static void CallTextAlignedV(float align_x, float size_x, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    p_igTextAlignedV(align_x, size_x, fmt, args);
    va_end(args);
}

// The names in the export table of the loaded library.
static std::vector<std::string> ExportedNames() {
    BYTE* base = reinterpret_cast<BYTE*>(g_dll);
    auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
    auto* nt = reinterpret_cast<IMAGE_NT_HEADERS64*>(base + dos->e_lfanew);
    IMAGE_DATA_DIRECTORY dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    auto* exp = reinterpret_cast<IMAGE_EXPORT_DIRECTORY*>(base + dir.VirtualAddress);
    auto* names = reinterpret_cast<DWORD*>(base + exp->AddressOfNames);
    std::vector<std::string> out;
    // The name table holds offsets from the load address. Exports that have only an ordinal are
    // not in it.
    for (DWORD i = 0; i < exp->NumberOfNames; i++) out.push_back(reinterpret_cast<char*>(base + names[i]));
    return out;
}

// ---- tests -----------------------------------------------------------------------------

static void TestConstants() {
    float mx = p_igGET_FLT_MAX(), mn = p_igGET_FLT_MIN();
    uint32_t bmx, bmn;
    // Compares bit patterns, which leaves no room for rounding or for a value that merely prints
    // alike.
    memcpy(&bmx, &mx, 4);
    memcpy(&bmn, &mn, 4);
    // Largest exponent below infinity with all mantissa bits set: the largest finite float.
    CHECK(bmx == 0x7F7FFFFFu);
    // Exponent field 1 with an empty mantissa, 2^-126: the smallest normal float, not the smallest
    // denormal one.
    CHECK(bmn == 0x00800000u);
}

// The first part drives a table of constructor and destructor pairs, wrapped in lambdas without
// captures so that differently typed exports share one signature. The sizes are written as
// numbers, so a change in a record's layout shows up here.
static void TestConstructorsAndDestructors() {
    // Installed while no context of these tests is alive, since a block has to go back to the
    // allocator it came from.
    p_igSetAllocatorFunctions(CountingAlloc, CountingFree, nullptr);

    // Constructors allocate exactly the record through the library allocator and construct in place.
    const struct { const char* name; void* (*make)(); void (*destroy)(void*); size_t size; } cases[] = {
        {"ImVec2(1,2)", [] { return (void*)p_ImVec2_ImVec2_Float(1, 2); }, [](void* p) { p_ImVec2_destroy((ImVec2*)p); }, 8},
        {"ImGuiIO", [] { return (void*)p_ImGuiIO_ImGuiIO(); }, [](void* p) { p_ImGuiIO_destroy((ImGuiIO*)p); }, 3064},
        {"ImGuiStyle", [] { return (void*)p_ImGuiStyle_ImGuiStyle(); }, [](void* p) { p_ImGuiStyle_destroy((ImGuiStyle*)p); }, 1284},
        {"ImTextureRef(5)", [] { return (void*)p_ImTextureRef_ImTextureRef_TextureID(5); }, [](void* p) { p_ImTextureRef_destroy((ImTextureRef*)p); }, 16},
        {"ImVector_ImWchar", [] { return (void*)p_ImVector_ImWchar_create(); }, [](void* p) { p_ImVector_ImWchar_destroy((ImVector_ImWchar*)p); }, 16},
    };
    for (const auto& c : cases) {
        g_alloc = AllocStats();
        void* obj = c.make();
        // One allocation whose address is the returned pointer means the record starts its block,
        // with no header in front and no extra buffer taken by the constructor.
        bool ok = obj && g_alloc.allocs == 1 && g_alloc.lastAlloc == obj && g_alloc.lastSize == c.size;
        if (!ok) fprintf(stderr, "%s: %d allocations, last of %zu bytes\n", c.name, g_alloc.allocs, g_alloc.lastSize);
        CHECK(ok);
        c.destroy(obj);
        CHECK(g_alloc.lastFree == obj);
        // Nothing is left over and nothing is released twice.
        CHECK(g_alloc.frees == g_alloc.allocs);

        // Allocation failure: null, nothing constructed.
        g_alloc = AllocStats();
        g_alloc.fail = true;
        // The constructor must see the null before writing fields; otherwise this call would crash
        // rather than return.
        CHECK(c.make() == nullptr);
        g_alloc.fail = false;

        // _destroy(null) does nothing.
        g_alloc = AllocStats();
        c.destroy(nullptr);
        CHECK(g_alloc.frees == 0);
    }
    // This type has no row in the table, so only its null case is covered here.
    p_ImGuiTextFilter_destroy(nullptr);

    ImVec2* v = p_ImVec2_ImVec2_Float(1.0f, 2.0f);
    CHECK(v->x == 1.0f && v->y == 2.0f);
    p_ImVec2_destroy(v);

    ImTextureRef* ref = p_ImTextureRef_ImTextureRef_TextureID(5);
    CHECK(ref->_TexData == nullptr && ref->_TexID == 5);
    CHECK(p_ImTextureRef_GetTexID(ref) == 5);
    p_ImTextureRef_destroy(ref);

    ImVector_ImWchar* vec = p_ImVector_ImWchar_create();
    CHECK(vec->Size == 0 && vec->Capacity == 0 && vec->Data == nullptr);
    p_ImVector_ImWchar_destroy(vec);

    // Init on garbage frees nothing and leaves an empty vector.
    // Raw caller memory: a C++ ImVector here would run its own destructor.
    alignas(8) unsigned char raw[16];
    // With this fill Data looks like a live pointer. An Init that released the old buffer first
    // would hand that garbage to CountingFree.
    memset(raw, 0xAB, sizeof raw);
    ImVector_ImWchar& local = *reinterpret_cast<ImVector_ImWchar*>(raw);
    g_alloc = AllocStats();
    p_ImVector_ImWchar_Init(&local);
    CHECK(g_alloc.frees == 0);
    CHECK(local.Size == 0 && local.Capacity == 0 && local.Data == nullptr);
    // UnInit frees the buffer and leaves the fields as they were.
    ImWchar* buffer = (ImWchar*)p_igMemAlloc(8 * sizeof(ImWchar));
    // The buffer comes from igMemAlloc because UnInit returns it through the library's allocator.
    // It has room for 8 elements, of which 3 count as used.
    local.Data = buffer;
    local.Size = 3;
    local.Capacity = 8;
    p_ImVector_ImWchar_UnInit(&local);
    CHECK(g_alloc.frees == 1 && g_alloc.lastFree == buffer);
    // Data now points to freed memory. A second UnInit would free it again, which is why it is set
    // to null before the next call.
    CHECK(local.Size == 3 && local.Capacity == 8 && local.Data == buffer);
    g_alloc = AllocStats();
    local.Data = nullptr;
    p_ImVector_ImWchar_UnInit(&local);
    CHECK(g_alloc.frees == 0);
}

static void TestResultPointers() {
    // Checked at compile time: a record result comes back through a pointer passed as the first
    // argument, and the function itself returns void.
    static_assert(std::is_same<decltype(::igGetContentRegionAvail), void(ImVec2*)>::value, "result pointer form");
    static_assert(std::is_same<decltype(::igGetWindowPos), void(ImVec2*)>::value, "result pointer form");
    static_assert(std::is_same<decltype(::ImColor_HSV), void(ImColor*, float, float, float, float)>::value, "static, no object");

    ImGuiContext* ctx = StartContext();
    BeginTestWindow();
    unsigned char buf[32];
    // The fill marks bytes nobody wrote. An ImVec2 takes 8 bytes, so bytes 8 to 31 must still be
    // 0xCD after the call; the blocks below repeat this with 16 for four floats.
    memset(buf, 0xCD, sizeof buf);
    p_igGetWindowPos((ImVec2*)buf);
    ImVec2 pos;
    memcpy(&pos, buf, 8);
    CHECK(pos.x == 10.0f && pos.y == 20.0f);
    for (int i = 8; i < 32; i++) CHECK(buf[i] == 0xCD);

    memset(buf, 0xCD, sizeof buf);
    p_igGetContentRegionAvail((ImVec2*)buf);
    ImVec2 avail;
    memcpy(&avail, buf, 8);
    // Only a range is checked, because the exact figure depends on the title bar and padding of
    // the style.
    CHECK(avail.x > 0.0f && avail.x < 300.0f && avail.y > 0.0f && avail.y < 200.0f);
    for (int i = 8; i < 32; i++) CHECK(buf[i] == 0xCD);
    EndTestWindow();

    memset(buf, 0xCD, sizeof buf);
    // Red is the lowest byte and alpha the highest, so the bytes FF, 00, 00, FF become 1, 0, 0, 1.
    p_igColorConvertU32ToFloat4((ImVec4*)buf, 0xFF0000FFu); // opaque red
    float c[4];
    memcpy(c, buf, 16);
    CHECK(c[0] == 1.0f && c[1] == 0.0f && c[2] == 0.0f && c[3] == 1.0f);
    for (int i = 16; i < 32; i++) CHECK(buf[i] == 0xCD);

    memset(buf, 0xCD, sizeof buf);
    // Hue 0 at full saturation and value is pure red; the alpha of 0.5 passes through unchanged.
    p_ImColor_HSV((ImColor*)buf, 0.0f, 1.0f, 1.0f, 0.5f);
    memcpy(c, buf, 16);
    CHECK(c[0] == 1.0f && c[1] == 0.0f && c[2] == 0.0f && c[3] == 0.5f);
    for (int i = 16; i < 32; i++) CHECK(buf[i] == 0xCD);
    p_igDestroyContext(ctx);
}

static void TestVariadicAndBool() {
    ImGuiContext* ctx = StartContext();
    BeginTestWindow();
    // A format without directives is printed as it is; with directives the arguments are used.
    CHECK(LoggedText([] { p_igText("plain text, no directive"); }).find("plain text, no directive") != std::string::npos);
    CHECK(LoggedText([] { p_igText("%d-%s", 42, "x"); }).find("42-x") != std::string::npos);

    // The variadic export and its va_list twin agree on result, id and text.
    static bool r1, r2;
    // Static because the lambdas below may not capture and still have to hand their results out.
    static ImGuiID id1, id2;
    // Tree nodes start closed, so the node is forced open to get true. The id is read right after
    // the node, while it is still the last item, and igTreePop is due only if the node reported
    // open.
    std::string t1 = LoggedText([] { p_igSetNextItemOpen(true, 0); r1 = p_igTreeNode_StrStr("node", "Node %d of %s", 7, "seven"); id1 = p_igGetItemID(); if (r1) p_igTreePop(); });
    std::string t2 = LoggedText([] { p_igSetNextItemOpen(true, 0); r2 = CallTreeNodeV("node", "Node %d of %s", 7, "seven"); id2 = p_igGetItemID(); if (r2) p_igTreePop(); });
    CHECK(r1 && r2 && id1 == id2);
    CHECK(t1.find("Node 7 of seven") != std::string::npos && t1 == t2);
    // With no forced state a new node is closed. Both calls return false and so need no igTreePop.
    CHECK(!p_igTreeNode_StrStr("closed", "Closed %d", 1) && !CallTreeNodeV("closed", "Closed %d", 1));

    // bool arguments: only the low byte counts (0x0100 in the register is false).
    auto setOpen = RAW(void (*)(int, int), igSetNextItemOpen);
    // The low byte of 0x0100 is 0, while the whole register is nonzero; an export that tested the
    // full register would open the node.
    setOpen(0x0100, 0);
    // Open state is remembered by id, so the two cases use different ids and the first cannot
    // influence the second.
    bool open = p_igTreeNode_StrStr("b1", "%s", "b1");
    CHECK(!open);
    // Runs even after a failed check, to keep the id stack balanced for the rest of the window.
    if (open) p_igTreePop();
    setOpen(0x0101, 0);
    open = p_igTreeNode_StrStr("b2", "%s", "b2");
    CHECK(open);
    if (open) p_igTreePop();
    EndTestWindow();
    p_igDestroyContext(ctx);
}

static void TestImageWithBg() {
    ImGuiContext* ctx = StartContext();
    BeginTestWindow();
    ImTextureRef tex;
    tex._TexData = nullptr;
    // A texture id that is only looked up again in the draw commands; no texture stands behind it.
    tex._TexID = 77;
    ImVec4 bg(0, 0, 0, 1), tint(1, 1, 1, 1);
    // Copies from before the call, to show afterwards that the callee did not write through the
    // addresses it was given.
    const ImTextureRef texCopy = tex;
    const ImVec4 bgCopy = bg, tintCopy = tint;
    // The 16-byte records travel as addresses of the caller's copies.
    auto raw = RAW(void (*)(const ImTextureRef*, ImVec2, ImVec2, ImVec2, const ImVec4*, const ImVec4*), igImageWithBg);
    // An ImVec2 has 8 bytes and travels by value under the x64 convention; the larger records go
    // by address, which the raw type spells out.
    raw(&tex, ImVec2(32, 16), ImVec2(0, 0), ImVec2(1, 1), &bg, &tint);
    CHECK(memcmp(&tex, &texCopy, sizeof tex) == 0);
    CHECK(memcmp(&bg, &bgCopy, sizeof bg) == 0 && memcmp(&tint, &tintCopy, sizeof tint) == 0);
    ImDrawList* dl = p_igGetWindowDrawList();
    // The image's draw command refers to the caller's texture id.
    const ImDrawCmd* imageCmd = nullptr;
    // Keeps the last match, so imageCmd stays null only if no command carries the id.
    for (const ImDrawCmd& cmd : dl->CmdBuffer)
        if (cmd.TexRef._TexData == nullptr && cmd.TexRef._TexID == 77) imageCmd = &cmd;
    CHECK(imageCmd != nullptr && p_ImDrawCmd_GetTexID(const_cast<ImDrawCmd*>(imageCmd)) == 77);
    // Last quad: the image with the tint colour; the quad before it: the background.
    CHECK(dl->VtxBuffer.Size >= 8);
    // CHECK does not stop the test, so the indexing needs this guard.
    if (dl->VtxBuffer.Size >= 8) {
        CHECK(dl->VtxBuffer.back().col == 0xFFFFFFFFu);
        // A quad has four vertices. With 8 in the buffer, 4 to 7 are the image and index 8 - 5 = 3
        // is the last one of the background, opaque black as given in bg.
        CHECK(dl->VtxBuffer[dl->VtxBuffer.Size - 5].col == 0xFF000000u);
    }
    EndTestWindow();
    p_igDestroyContext(ctx);
}

// Opens the source path an assertion reported and looks for the text on that very line. A file
// that cannot be opened gives false, so the sources must be reachable where the tests run.
static bool SourceLineContains(const std::string& file, unsigned line, const std::string& text) {
    std::string path = file;
    // An absolute Unix path such as /src/imgui.cpp becomes Z:/src/imgui.cpp; Wine maps drive Z: to
    // the Unix root by default.
    if (!path.empty() && path[0] == '/') path = "Z:" + path;
    FILE* f = fopen(path.c_str(), "r");
    if (!f) return false;
    char buf[1024];
    bool found = false;
    // Counts one line per fgets, which relies on each line fitting into buf.
    for (unsigned n = 1; fgets(buf, sizeof buf, f); n++)
        if (n == line) {
            found = strstr(buf, text.c_str()) != nullptr;
            break;
        }
    fclose(f);
    return found;
}

static void TestLayoutCheck() {
    // Handed back to the check below, so the version comparison passes and only the sizes can
    // differ.
    const char* version = p_igGetVersion();
    CHECK(strcmp(version, "1.92.3") == 0);
    // The first row has the right sizes. The second is wrong in one (3056 for 3064), the third in
    // three (1280, 9 and 4), and its texts are listed in the order the library checks them.
    const struct { size_t io, style, vec2, vec4, vert, idx; std::vector<const char*> failing; bool result; } cases[] = {
        {3064, 1284, 8, 16, 20, 2, {}, true},
        {3056, 1284, 8, 16, 20, 2, {"sz_io == sizeof(ImGuiIO)"}, false},
        {3064, 1280, 9, 16, 20, 4, {"sz_style == sizeof(ImGuiStyle)", "sz_vec2 == sizeof(ImVec2)", "sz_idx == sizeof(ImDrawIdx)"}, false},
    };
    for (const auto& c : cases) {
        g_asserts.clear();
        bool r = p_igDebugCheckVersionAndDataLayout(version, c.io, c.style, c.vec2, c.vec4, c.vert, c.idx);
        CHECK(r == c.result);
        CHECK(g_asserts.size() == c.failing.size());
        // Bounded by both sizes, because the size check above does not stop the test when they
        // differ.
        for (size_t i = 0; i < g_asserts.size() && i < c.failing.size(); i++) {
            const AssertRecord& a = g_asserts[i];
            // An assertion reports its source expression as text, so the message string with its
            // quotes is part of what is compared.
            std::string expected = std::string(c.failing[i]) + " && \"Mismatched struct layout!\"";
            CHECK(a.expr == expected);
            // Only the ending is compared, since the directory depends on where the library was
            // built. The length test comes first because size() - 9 would wrap around on a shorter
            // name.
            CHECK(a.file.size() >= 9 && a.file.compare(a.file.size() - 9, 9, "imgui.cpp") == 0);
            CHECK(SourceLineContains(a.file, a.line, "IM_ASSERT(" + expected + ")"));
        }
    }
}

// HostGetPos leaves what it was given here and in g_seenPreset, for the test to read after the
// call.
static ImGuiViewport* g_seenViewport;
static ImVec2 g_seenPreset;
static void HostGetPos(ImGuiViewport* vp, ImVec2* out) {
    g_seenViewport = vp;
    // Taken before the result is written, so it shows what the adapter put there in advance.
    g_seenPreset = *out;
    *out = ImVec2(3, 4);
}
// Leaves the output alone, so the caller gets whatever the adapter had preset.
static void HostGetSizeWritesNothing(ImGuiViewport*, ImVec2*) {}

// Follows the host callbacks through their life: the first setter allocates a store, the second
// shares it, the hooks call through it, null clears an entry, and a failed allocation leaves no
// trace.
static void TestPlatformCallbackStore() {
    static_assert(offsetof(ImGuiIO, BackendLanguageUserData) == 176, "store slot");
    static_assert(offsetof(ImGuiPlatformIO, Platform_GetWindowPos) == 112, "position hook slot");
    static_assert(offsetof(ImGuiPlatformIO, Platform_GetWindowSize) == 128, "size hook slot");
    p_igSetAllocatorFunctions(CountingAlloc, CountingFree, nullptr);
    ImGuiContext* ctx = StartContext();
    ImGuiIO* io = p_igGetIO_Nil();
    ImGuiPlatformIO* pio = p_igGetPlatformIO_Nil();
    CHECK(io->BackendLanguageUserData == nullptr);

    g_alloc = AllocStats();
    p_ImGuiPlatformIO_Set_Platform_GetWindowPos(pio, HostGetPos);
    void** store = (void**)io->BackendLanguageUserData;
    // 16 bytes are two pointers: entry 0 for the position callback, entry 1 for the size callback,
    // null until it is set.
    CHECK(store != nullptr && g_alloc.allocs == 1 && g_alloc.lastSize == 16 && g_alloc.lastAlloc == store);
    CHECK(store[0] == (void*)HostGetPos && store[1] == nullptr);
    // The installed hook is an adapter and not the host function itself, because the library
    // expects the vector as a return value while the host writes it through a pointer.
    CHECK(pio->Platform_GetWindowPos != nullptr && (void*)pio->Platform_GetWindowPos != (void*)HostGetPos);

    p_ImGuiPlatformIO_Set_Platform_GetWindowSize(pio, HostGetSizeWritesNothing);
    CHECK(io->BackendLanguageUserData == store && g_alloc.allocs == 1);
    CHECK(store[0] == (void*)HostGetPos && store[1] == (void*)HostGetSizeWritesNothing);

    // The library calls the hooks with its own record-result convention.
    ImGuiViewport* vp = p_igGetMainViewport();
    // Set to a value the adapter would not pass, so the zeros checked below must come from the
    // call.
    g_seenPreset = ImVec2(-1, -1);
    ImVec2 p = pio->Platform_GetWindowPos(vp);
    CHECK(g_seenViewport == vp && g_seenPreset.x == 0.0f && g_seenPreset.y == 0.0f);
    CHECK(p.x == 3.0f && p.y == 4.0f);
    ImVec2 s = pio->Platform_GetWindowSize(vp);
    CHECK(s.x == 0.0f && s.y == 0.0f);

    // A second setter call replaces the callback; the hook stays.
    auto hook = pio->Platform_GetWindowPos;
    p_ImGuiPlatformIO_Set_Platform_GetWindowPos(pio, nullptr);
    // With the callback gone the adapter stays in place and returns (0, 0), as the next two lines
    // show.
    CHECK(store[0] == nullptr && pio->Platform_GetWindowPos == hook);
    p = pio->Platform_GetWindowPos(vp);
    CHECK(p.x == 0.0f && p.y == 0.0f);
    p_igDestroyContext(ctx);

    // No memory for the store: nothing is kept and no hook is installed.
    ctx = StartContext();
    // The earlier pointers belonged to the destroyed context and must be fetched again.
    io = p_igGetIO_Nil();
    pio = p_igGetPlatformIO_Nil();
    g_alloc = AllocStats();
    // Switched on only after StartContext, which needs memory itself.
    g_alloc.fail = true;
    p_ImGuiPlatformIO_Set_Platform_GetWindowPos(pio, HostGetPos);
    g_alloc.fail = false;
    CHECK(io->BackendLanguageUserData == nullptr && pio->Platform_GetWindowPos == nullptr);
    p_igDestroyContext(ctx);
}

// ---- plotting -----------------------------------------------------------------------

static void TestPlotValues() {
    // 5 is halfway through 0 to 10, so it maps to halfway through 0 to 100.
    CHECK(p_ImPlot_ImRemap_S32(5, 0, 10, 0, 100) == 50);
    CHECK(p_ImPlot_ImRemap_Float(0.5f, 0.0f, 1.0f, 0.0f, 4.0f) == 2.0f);
    CHECK(p_ImPlot_ImRemap_double(0.25, 0.0, 1.0, 0.0, 8.0) == 2.0);
    const ImU8 bytes[] = {1, 2, 3, 10};
    // (1 + 2 + 3 + 10) / 4 = 4.
    CHECK(p_ImPlot_ImMean_U8Ptr(bytes, 4) == 4.0);   // a double, though the elements are bytes
    CHECK(p_ImPlot_ImSum_U8Ptr(bytes, 4) == 16);     // a byte
    const double values[] = {3.0, -1.5, 7.25};
    double lo = 0, hi = 0;
    p_ImPlot_ImMinMaxArray_doublePtr(values, 3, &lo, &hi);
    CHECK(lo == -1.5 && hi == 7.25);

    // Eight extra bytes behind the record keep their fill if the call writes no further.
    unsigned char raw[sizeof(ImPlotTime) + 8];
    memset(raw, 0xAB, sizeof raw);
    p_ImPlotTime_FromDouble(reinterpret_cast<ImPlotTime*>(raw), 1.5);
    const ImPlotTime* t = reinterpret_cast<const ImPlotTime*>(raw);
    // 1.5 splits into one whole second and 500000 microseconds.
    CHECK(t->S == 1 && t->Us == 500000);
    CHECK(raw[sizeof(ImPlotTime)] == 0xAB); // exactly the record is written

    ImPlotPoint* p = p_ImPlotPoint_ImPlotPoint_Vec2(ImVec2(1.5f, -2.0f));
    // Both inputs are exact in float, so widening to double changes nothing and equality can be
    // used.
    CHECK(p && p->x == 1.5 && p->y == -2.0);
    p_ImPlotPoint_destroy(p);
    ImPlotRect* r = p_ImPlotRect_ImPlotRect_Nil();
    CHECK(r && r->X.Min == 0 && r->X.Max == 0 && r->Y.Min == 0 && r->Y.Max == 0);
    p_ImPlotRect_destroy(r);
    p_ImPlotRect_destroy(nullptr);
}

static void TestPlotContexts() {
    ImGuiContext* ctx = StartContext();
    ImPlotContext* first = p_ImPlot_CreateContext();
    CHECK(first && p_ImPlot_GetCurrentContext() == first);
    ImPlotContext* second = p_ImPlot_CreateContext();
    // Creating a context while another is current does not switch to it. After the second is
    // destroyed, the null call below therefore still means the first.
    CHECK(second && second != first && p_ImPlot_GetCurrentContext() == first);
    p_ImPlot_DestroyContext(second);
    p_ImPlot_DestroyContext(nullptr); // the current one
    CHECK(p_ImPlot_GetCurrentContext() == nullptr);
    p_ImPlot_DestroyContext(nullptr); // none current: nothing
    p_igDestroyContext(ctx);
}

// An axis handed over by value (in C++, the address the convention passes) stays the
// caller's: its tick labels and its label text
// survive the calls, and the caller frees it.
static void TestPlotAxisByValue() {
    ImGuiContext* ctx = StartContext();
    ImPlotContext* plot_ctx = p_ImPlot_CreateContext();
    BeginTestWindow(); // the tick label is measured with the current font
    ImPlotAxis* axis = p_ImPlotAxis_ImPlotAxis();
    // No plot has set up this axis, so its formatter and the data for it are assigned by hand. The
    // data is the printf format, which turns 2.5 into "2.50".
    axis->Formatter = p_ImPlot_Formatter_Default;
    axis->FormatterData = (void*)"%.2f";
    p_ImPlotTicker_AddTick_doubleStr(&axis->Ticker, 1.0, true, 0, true, "one");
    char first[32] = "", second[32] = "";
    p_ImPlot_LabelAxisValue(axis, 2.5, first, sizeof first, false);
    // Called twice on purpose: if the callee destroyed the axis it was handed, the second call or
    // the tick text below would show it.
    p_ImPlot_LabelAxisValue(axis, 2.5, second, sizeof second, false);
    CHECK(strcmp(first, "2.50") == 0 && strcmp(second, "2.50") == 0);
    CHECK(axis->Ticker.Ticks.Size == 1 && strcmp(p_ImPlotTicker_GetText_Int(&axis->Ticker, 0), "one") == 0);

    ImPlotPlot* plot = p_ImPlotPlot_ImPlotPlot();
    p_ImPlotPlot_SetAxisLabel(plot, axis, "volts");
    CHECK(strcmp(p_ImPlotPlot_GetAxisLabel(plot, axis), "volts") == 0);
    CHECK(strcmp(p_ImPlotPlot_GetAxisLabel(plot, axis), "volts") == 0);
    p_ImPlotPlot_destroy(plot);
    // The one release of the axis. Had an earlier call already freed its buffers, this would free
    // them a second time.
    p_ImPlotAxis_destroy(axis);
    EndTestWindow();
    p_ImPlot_DestroyContext(plot_ctx);
    p_igDestroyContext(ctx);
}

struct GetterLog {
    int calls = 0;
    // Stays true once a getter has seen a foreign data pointer, so a single wrong call among many
    // is not lost.
    bool otherData = false;
};
static GetterLog g_getter1, g_getter2;
// Only the addresses matter. Each getter has its own, so swapped data pointers are noticed.
static int g_tag1, g_tag2;

// Indexes 0, 1 and 2 give (0, 0), (1, 10) and (2, 20), which explains the limits TestPlotGetters
// expects.
static void GetterRising(void* data, int idx, ImPlotPoint* point) {
    g_getter1.calls++;
    if (data != &g_tag1) g_getter1.otherData = true;
    point->x = idx;
    point->y = 10.0 * idx;
}

static void GetterWritesOnlyX(void* data, int idx, ImPlotPoint* point) {
    g_getter2.calls++;
    if (data != &g_tag2) g_getter2.otherData = true;
    point->x = idx; // y stays at the adapter's 0
}

// Auto-fitted limits of a plot of the two getters show what reached the library.
static void PlotGetterFrame(ImPlotRect* limits) {
    BeginTestWindow();
    // igEnd-style pairing does not apply here: EndPlot is due only if BeginPlot returned true, and
    // otherwise limits keeps its earlier content.
    if (p_ImPlot_BeginPlot("getters", ImVec2(200, 150), 0)) {
        p_ImPlot_SetupAxes("x", "y", ImPlotAxisFlags_AutoFit, ImPlotAxisFlags_AutoFit);
        // Two getters with separate data pointers in one call, so a mix-up between the pairs sets
        // otherData.
        p_ImPlot_PlotShadedG("shaded", GetterRising, &g_tag1, GetterWritesOnlyX, &g_tag2, 3, 0);
        p_ImPlot_PlotLineG("line", GetterRising, &g_tag1, 3, 0);
        p_ImPlot_PlotLineG("empty", GetterWritesOnlyX, &g_tag2, 0, 0);
        // Asks for the current plot, so it must come before EndPlot.
        p_ImPlot_GetPlotLimits(limits, IMPLOT_AUTO, IMPLOT_AUTO);
        p_ImPlot_EndPlot();
    }
    EndTestWindow();
}

static void TestPlotGetters() {
    ImGuiContext* ctx = StartContext();
    ImPlotContext* plot_ctx = p_ImPlot_CreateContext();
    ImPlotRect limits;
    // Auto-fit applies the extents of one frame to a later one, so the limits of the first frame
    // do not show the data yet. Each frame overwrites limits and the last one is checked.
    for (int frame = 0; frame < 3; frame++) PlotGetterFrame(&limits);
    CHECK(g_getter1.calls > 0 && g_getter2.calls > 0);
    CHECK(!g_getter1.otherData && !g_getter2.otherData);
    // x from 0 to 2 from both getters, y from 0 (the second getter's untouched y) to 20
    CHECK(limits.X.Min <= 0.0 && limits.X.Max >= 2.0 && limits.X.Max < 3.0);
    // The outer bounds leave room for padding around the data while still catching a stray point,
    // such as an unset y.
    CHECK(limits.Y.Min <= 0.0 && limits.Y.Min > -1.0 && limits.Y.Max >= 20.0 && limits.Y.Max < 25.0);
    p_ImPlot_DestroyContext(plot_ctx);
    p_igDestroyContext(ctx);
}

static void TestInternalContextRecords() {
    ImGuiContext* a = StartContext();
    ImGuiContext* b = p_igCreateContext(nullptr); // leaves a current
    CHECK(p_igGetCurrentContext() == a);
    CHECK(p_igGetIO_ContextPtr(a) == p_igGetIO_Nil());
    CHECK(p_igGetPlatformIO_ContextPtr(a) == p_igGetPlatformIO_Nil());
    // Fetched while a is still current. After the switch to b, the forms without a context
    // argument must return these same addresses.
    ImGuiIO* ioB = p_igGetIO_ContextPtr(b);
    ImGuiPlatformIO* pioB = p_igGetPlatformIO_ContextPtr(b);
    CHECK(ioB != p_igGetIO_Nil() && pioB != p_igGetPlatformIO_Nil());
    CHECK(p_igGetCurrentContext() == a);
    CHECK(p_igGetKeyData_Key(ImGuiKey_A) == p_igGetKeyData_ContextPtr(a, ImGuiKey_A));
    p_igSetCurrentContext(b);
    CHECK(ioB == p_igGetIO_Nil() && pioB == p_igGetPlatformIO_Nil());
    CHECK(p_igGetKeyData_Key(ImGuiKey_A) == p_igGetKeyData_ContextPtr(b, ImGuiKey_A));
    // Makes a current again before b is destroyed, so the context being destroyed is not the one
    // in use.
    p_igSetCurrentContext(a);
    p_igDestroyContext(b);
    p_igSetCurrentContext(a);
    p_igDestroyContext(a);
}

static void TestInternalNullContext() {
    // The library's own check of the context is the only one.
    g_asserts.clear();
    // The recorder returns, so the call continues past the failed assertion. Its result is no
    // usable record and is dropped.
    p_igGetIO_ContextPtr(nullptr);
    p_igGetPlatformIO_ContextPtr(nullptr);
    CHECK(g_asserts.size() == 2);
    // Compares just the first 7 characters, which leaves open how the null is spelled.
    for (const AssertRecord& a : g_asserts) CHECK(a.expr.compare(0, 7, "ctx != ") == 0);
}

static void TestInternalResultPointers() {
    // Each export writes exactly its record at the result pointer, nothing after it.
    static ImRect* rect;
    // Static so that the lambdas can use it without capturing. From (0, 0) to (4, 2) the centre is
    // (2, 1) and the size (4, 2).
    rect = p_ImRect_ImRect_Float(0.0f, 0.0f, 4.0f, 2.0f);
    // bytes tells how much of expected counts: 8 for two floats, 16 for four. The inputs separate
    // similar functions: -1.7 truncates to -1 but floors to -2. Clamping (5, -1) to the range 0 to
    // 2 gives (2, 0), and rotating (1, 0) with cosine 0 and sine 1 gives (0, 1).
    const struct { const char* name; void (*call)(void* out); size_t bytes; float expected[4]; } cases[] = {
        {"igImMin", [](void* o) { p_igImMin((ImVec2*)o, ImVec2(1, 5), ImVec2(3, 2)); }, 8, {1, 2}},
        {"igImMax", [](void* o) { p_igImMax((ImVec2*)o, ImVec2(1, 5), ImVec2(3, 2)); }, 8, {3, 5}},
        {"igImClamp", [](void* o) { p_igImClamp((ImVec2*)o, ImVec2(5, -1), ImVec2(0, 0), ImVec2(2, 2)); }, 8, {2, 0}},
        {"igImLerp_Vec2Float", [](void* o) { p_igImLerp_Vec2Float((ImVec2*)o, ImVec2(0, 0), ImVec2(10, 20), 0.5f); }, 8, {5, 10}},
        {"igImLerp_Vec2Vec2", [](void* o) { p_igImLerp_Vec2Vec2((ImVec2*)o, ImVec2(0, 0), ImVec2(10, 20), ImVec2(0.5f, 0.25f)); }, 8, {5, 5}},
        {"igImLerp_Vec4", [](void* o) { p_igImLerp_Vec4((ImVec4*)o, ImVec4(0, 0, 0, 0), ImVec4(4, 8, 12, 16), 0.25f); }, 16, {1, 2, 3, 4}},
        {"igImTrunc_Vec2", [](void* o) { p_igImTrunc_Vec2((ImVec2*)o, ImVec2(1.7f, -1.7f)); }, 8, {1, -1}},
        {"igImFloor_Vec2", [](void* o) { p_igImFloor_Vec2((ImVec2*)o, ImVec2(1.7f, -1.7f)); }, 8, {1, -2}},
        {"igImRotate", [](void* o) { p_igImRotate((ImVec2*)o, ImVec2(1, 0), 0.0f, 1.0f); }, 8, {0, 1}},
        {"igImMul", [](void* o) { p_igImMul((ImVec2*)o, ImVec2(2, 3), ImVec2(4, 5)); }, 8, {8, 15}},
        {"ImRect_GetCenter", [](void* o) { p_ImRect_GetCenter((ImVec2*)o, rect); }, 8, {2, 1}},
        {"ImRect_GetSize", [](void* o) { p_ImRect_GetSize((ImVec2*)o, rect); }, 8, {4, 2}},
        {"ImRect_ToVec4", [](void* o) { p_ImRect_ToVec4((ImVec4*)o, rect); }, 16, {0, 0, 4, 2}},
    };
    for (const auto& c : cases) {
        unsigned char buf[32];
        memset(buf, 0xCD, sizeof buf);
        c.call(buf);
        float got[4] = {};
        memcpy(got, buf, c.bytes);
        // Compares bit for bit, so a negative zero would not pass for zero.
        bool ok = memcmp(got, c.expected, c.bytes) == 0;
        for (size_t i = c.bytes; i < sizeof buf; i++) ok = ok && buf[i] == 0xCD;
        if (!ok) fprintf(stderr, "%s: (%g, %g, %g, %g)\n", c.name, got[0], got[1], got[2], got[3]);
        CHECK(ok);
    }
    // This one returns a view of the rectangle itself, not a copy, so it is valid only as long as
    // rect is.
    CHECK((const void*)p_ImRect_AsVec4(rect) == (const void*)rect);
    p_ImRect_destroy(rect);

    // The _Vec2 forms give per component what the _Float forms give.
    for (float v : {2.5f, -2.5f, 0.75f, -0.25f}) {
        ImVec2 t, f;
        p_igImTrunc_Vec2(&t, ImVec2(v, -v));
        p_igImFloor_Vec2(&f, ImVec2(v, -v));
        // For v = 2.5 truncation gives (2, -2) and flooring (2, -3), so passing v and -v together
        // tells the two apart.
        CHECK(t.x == p_igImTrunc_Float(v) && t.y == p_igImTrunc_Float(-v));
        CHECK(f.x == p_igImFloor_Float(v) && f.y == p_igImFloor_Float(-v));
    }

    // A static function without object: one 12-byte range record.
    unsigned char buf[32];
    memset(buf, 0xCD, sizeof buf);
    p_ImGuiListClipperRange_FromIndices((ImGuiListClipperRange*)buf, 3, 7);
    ImGuiListClipperRange range;
    memcpy(&range, buf, sizeof range);
    static_assert(sizeof(ImGuiListClipperRange) == 12, "range record");
    CHECK(range.Min == 3 && range.Max == 7 && !range.PosToIndexConvert);
    for (size_t i = 12; i < sizeof buf; i++) CHECK(buf[i] == 0xCD);

    // In a frame: the item size with a default height.
    ImGuiContext* ctx = StartContext();
    BeginTestWindow();
    memset(buf, 0xCD, sizeof buf);
    // A zero component means the default for that axis: the width stays 100, the default 50 goes
    // unused, and the height becomes 20.
    p_igCalcItemSize((ImVec2*)buf, ImVec2(100, 0), 50.0f, 20.0f);
    ImVec2 size;
    memcpy(&size, buf, 8);
    CHECK(size.x == 100.0f && size.y == 20.0f);
    for (size_t i = 8; i < sizeof buf; i++) CHECK(buf[i] == 0xCD);
    EndTestWindow();
    p_igDestroyContext(ctx);
}

static void TestInternalConstructors() {
    p_igSetAllocatorFunctions(CountingAlloc, CountingFree, nullptr);
    // Here sizes come from the headers. The table has no null case because the loop over the
    // exports below covers it.
    const struct { const char* name; void* (*make)(); void (*destroy)(void*); size_t size; } cases[] = {
        {"ImRect(1,2,3,4)", [] { return (void*)p_ImRect_ImRect_Float(1, 2, 3, 4); }, [](void* p) { p_ImRect_destroy((ImRect*)p); }, sizeof(ImRect)},
        {"ImVec1(2)", [] { return (void*)p_ImVec1_ImVec1_Float(2); }, [](void* p) { p_ImVec1_destroy((ImVec1*)p); }, sizeof(ImVec1)},
        {"ImVec2ih(3,-4)", [] { return (void*)p_ImVec2ih_ImVec2ih_short(3, -4); }, [](void* p) { p_ImVec2ih_destroy((ImVec2ih*)p); }, sizeof(ImVec2ih)},
        {"ImGuiDockNode(42)", [] { return (void*)p_ImGuiDockNode_ImGuiDockNode(42); }, [](void* p) { p_ImGuiDockNode_destroy((ImGuiDockNode*)p); }, sizeof(ImGuiDockNode)},
        {"ImGuiTabBar", [] { return (void*)p_ImGuiTabBar_ImGuiTabBar(); }, [](void* p) { p_ImGuiTabBar_destroy((ImGuiTabBar*)p); }, sizeof(ImGuiTabBar)},
        {"ImGuiStyleMod(1, 0.5)", [] { return (void*)p_ImGuiStyleMod_ImGuiStyleMod_Float(ImGuiStyleVar_Alpha, 0.5f); }, [](void* p) { p_ImGuiStyleMod_destroy((ImGuiStyleMod*)p); }, sizeof(ImGuiStyleMod)},
    };
    for (const auto& c : cases) {
        g_alloc = AllocStats();
        void* obj = c.make();
        bool ok = obj && g_alloc.allocs == 1 && g_alloc.lastAlloc == obj && g_alloc.lastSize == c.size;
        if (!ok) fprintf(stderr, "%s: %d allocations, last of %zu bytes\n", c.name, g_alloc.allocs, g_alloc.lastSize);
        CHECK(ok);
        c.destroy(obj);
        CHECK(g_alloc.lastFree == obj && g_alloc.frees == g_alloc.allocs);
        g_alloc = AllocStats();
        g_alloc.fail = true;
        CHECK(c.make() == nullptr);
        g_alloc.fail = false;
    }
    ImRect* r = p_ImRect_ImRect_Float(1, 2, 3, 4);
    CHECK(r->Min.x == 1 && r->Min.y == 2 && r->Max.x == 3 && r->Max.y == 4);
    p_ImRect_destroy(r);
    ImVec2ih* ih = p_ImVec2ih_ImVec2ih_short(3, -4);
    CHECK(ih->x == 3 && ih->y == -4);
    p_ImVec2ih_destroy(ih);
    ImGuiDockNode* node = p_ImGuiDockNode_ImGuiDockNode(42);
    CHECK(node->ID == 42);
    p_ImGuiDockNode_destroy(node);

    // Every destructor of the table, given null, does nothing.
    int destructors = 0;
    g_alloc = AllocStats();
    for (const std::string& name : ExportedNames()) {
        // The length test keeps size() - 8 from wrapping around on short names.
        if (name.size() < 8 || name.compare(name.size() - 8, 8, "_destroy") != 0) continue;
        // One pointer argument and no result to look at, so a single function type serves for all
        // of them.
        auto destroy = reinterpret_cast<void (*)(void*)>(reinterpret_cast<void*>(GetProcAddress(g_dll, name.c_str())));
        destroy(nullptr);
        destructors++;
    }
    // Pins the number of destructor exports. Adding or removing one means changing this figure,
    // and a loop that found no names cannot pass unnoticed.
    CHECK(destructors == 109);
    CHECK(g_alloc.frees == 0 && g_alloc.allocs == 0);
}

static void TestInternalVariadic() {
    char b1[64], b2[64];
    // Cleared so that strcmp finds an end even if a call writes nothing.
    memset(b1, 0, sizeof b1);
    memset(b2, 0, sizeof b2);
    int r1 = p_igImFormatString(b1, sizeof b1, "%d-%s-%.1f", 42, "x", 0.5);
    int r2 = CallFormatStringV(b2, sizeof b2, "%d-%s-%.1f", 42, "x", 0.5);
    // "42-x-0.5" has 8 characters; the terminator is not counted.
    CHECK(r1 == 8 && r2 == 8 && strcmp(b1, "42-x-0.5") == 0 && strcmp(b2, b1) == 0);
    // A short buffer: the same truncated text from both forms.
    r1 = p_igImFormatString(b1, 4, "%s", "abcdef");
    r2 = CallFormatStringV(b2, 4, "%s", "abcdef");
    // Four bytes hold three characters and the terminator. The return values are only compared
    // with each other.
    CHECK(r1 == r2 && strcmp(b1, b2) == 0 && strcmp(b1, "abc") == 0);

    ImGuiTextBuffer* t1 = p_ImGuiTextBuffer_ImGuiTextBuffer();
    ImGuiTextBuffer* t2 = p_ImGuiTextBuffer_ImGuiTextBuffer();
    p_ImGuiTextBuffer_appendf(t1, "%d:%s;", 7, "seven");
    p_ImGuiTextBuffer_appendf(t1, "%c", 'z');
    CallAppendfv(t2, "%d:%s;", 7, "seven");
    CallAppendfv(t2, "%c", 'z');
    CHECK(strcmp(p_ImGuiTextBuffer_c_str(t1), "7:seven;z") == 0);
    CHECK(strcmp(p_ImGuiTextBuffer_c_str(t1), p_ImGuiTextBuffer_c_str(t2)) == 0);
    p_ImGuiTextBuffer_destroy(t1);
    p_ImGuiTextBuffer_destroy(t2);

    // The temporary format buffer belongs to the current context, so one has to exist before these
    // calls.
    ImGuiContext* ctx = StartContext();
    const char *s1 = nullptr, *e1 = nullptr, *s2 = nullptr, *e2 = nullptr;
    p_igImFormatStringToTempBuffer(&s1, &e1, "%s=%d", "n", 5);
    // Copied at once, because the second call reuses the same temporary buffer and would overwrite
    // the text.
    std::string text1(s1, e1);
    CallFormatStringToTempBufferV(&s2, &e2, "%s=%d", "n", 5);
    std::string text2(s2, e2);
    CHECK(text1 == "n=5" && text2 == text1);

    // Aligned text: both forms lay out the same item and draw the same number of vertices.
    BeginTestWindow();
    ImDrawList* dl = p_igGetWindowDrawList();
    ImVec2 size1, size2;
    int v0 = dl->VtxBuffer.Size;
    p_igTextAligned(0.5f, 200.0f, "%d apples", 12);
    // Refers to the last item, so it must directly follow the text it measures.
    p_igGetItemRectSize(&size1);
    int v1 = dl->VtxBuffer.Size;
    CallTextAlignedV(0.5f, 200.0f, "%d apples", 12);
    p_igGetItemRectSize(&size2);
    int v2 = dl->VtxBuffer.Size;
    // Equal growth means both forms drew the same number of glyphs; v1 > v0 rules out that neither
    // drew anything.
    CHECK(v1 > v0 && v2 - v1 == v1 - v0);
    CHECK(size1.x > 0.0f && size1.x == size2.x && size1.y == size2.y);
    EndTestWindow();
    p_igDestroyContext(ctx);
}

int main() {
    // Runtime errors go to stderr and, with the next call, system errors show no dialog; an open
    // dialog would hang an unattended run.
    _set_error_mode(_OUT_TO_STDERR);
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    // Installed before the load, so a crash in the library's startup is reported as well.
    SetUnhandledExceptionFilter(CrashFilter);
    g_dll = LoadLibraryA("FlatBridge.dll");
    if (!g_dll) {
        fprintf(stderr, "cannot load FlatBridge.dll (%lu)\n", GetLastError());
        return 2;
    }
    if (!BindAll()) return 2;
    // Without the recorder a provoked assertion would end the process, so a missing import stops
    // the run with code 2.
    if (!PatchImport(g_dll, "msvcrt.dll", "_assert", (void*)RecordAssert)) {
        fprintf(stderr, "FlatBridge.dll imports no msvcrt _assert\n");
        return 2;
    }
    char failure[256] = "";
    // A zero result counts as one failure, with the reason in failure, and the tests still run.
    if (!CHeaderChecks(g_dll, failure, sizeof failure)) {
        fprintf(stderr, "C header check failed: %s\n", failure);
        g_failures++;
    }
    // asserts is true for tests that provoke assertions and check the records themselves. For the
    // rest, any recorded assertion is a failure.
    const struct { const char* name; void (*run)(); bool asserts; } tests[] = {
        {"constants", TestConstants, false},
        {"constructors and destructors", TestConstructorsAndDestructors, false},
        {"result pointers", TestResultPointers, false},
        {"variadic and bool", TestVariadicAndBool, false},
        {"image with background", TestImageWithBg, false},
        {"layout check", TestLayoutCheck, true},
        {"platform callback store", TestPlatformCallbackStore, false},
        {"plot values", TestPlotValues, false},
        {"plot contexts", TestPlotContexts, false},
        {"plot axis by value", TestPlotAxisByValue, false},
        {"plot getters", TestPlotGetters, false},
        {"internal context records", TestInternalContextRecords, false},
        {"internal null context", TestInternalNullContext, true},
        {"internal result pointers", TestInternalResultPointers, false},
        {"internal constructors", TestInternalConstructors, false},
        {"internal variadic", TestInternalVariadic, false},
    };
    for (const auto& t : tests) {
        g_asserts.clear();
        // Lets the verdict below cover this test alone, including the unexpected assertions added
        // after it ran.
        int before = g_failures;
        t.run();
        if (!t.asserts)
            for (const AssertRecord& a : g_asserts) {
                fprintf(stderr, "unexpected assertion: %s (%s:%u)\n", a.expr.c_str(), a.file.c_str(), a.line);
                g_failures++;
            }
        printf("%-32s %s\n", t.name, g_failures == before ? "ok" : "FAILED");
    }
    printf("%s: %d failure(s)\n", g_failures ? "FAILED" : "OK", g_failures);
    return g_failures ? 1 : 0;
}
