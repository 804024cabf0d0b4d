/*
 * Turns a list of C++ headers into a Model by having libclang parse one in-memory source that
 * includes them, then walking the resulting cursors. parseHeaders builds the arguments, refuses
 * input with error diagnostics and hands the translation unit to Parser, whose visitScope sends
 * declarations on to addFunction, addRecord, addEnum and addTypedef. Types pass through convert,
 * which joins what libclang has resolved with text recovered from tokens, so that array bounds and
 * defaults stay as written. convert also records template instances, relying on curHeader_ and
 * templateDepth_ being set before it runs. Records are stored in walk order, and later ones look
 * back at earlier ones to learn whether they need a destructor.
 */
#include "HeaderParser.h"
#include "Naming.h"

#include <clang-c/Index.h>

#include <memory>
#include <set>

namespace flatgen {

namespace {

// Consumes the CXString: the text is copied before the dispose call frees it, so a CXString may be
// passed here only once. A null C string becomes an empty string.
std::string str(CXString s) {
    const char* c = clang_getCString(s);
    std::string r = c ? c : "";
    clang_disposeString(s);
    return r;
}

// Strips blanks only, not tabs or line ends. Text made up of blanks alone has no first non-blank,
// which is the npos case, and gives an empty string.
std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(' '), e = s.find_last_not_of(' ');
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// Removes the prefix as often as it repeats. The prefix must not be empty, because an empty one
// matches for ever.
std::string stripPrefix(std::string s, const std::string& p) {
    while (s.compare(0, p.size(), p) == 0) s = s.substr(p.size());
    return s;
}

// Direct children in source order; Continue moves to the next sibling without descending. The
// lambda has to be captureless to serve as a C callback, so the vector travels through the client
// data pointer.
std::vector<CXCursor> children(CXCursor c) {
    std::vector<CXCursor> out;
    clang_visitChildren(
        c,
        [](CXCursor child, CXCursor, CXClientData d) {
            static_cast<std::vector<CXCursor>*>(d)->push_back(child);
            return CXChildVisit_Continue;
        },
        &out);
    return out;
}

// One source token with its byte offsets in the file, end exclusive. Two neighbours touch exactly
// when one's end equals the next one's begin, which joinTokens uses to restore white space.
struct Token {
    std::string text;
    unsigned begin, end;
};

class Parser {
public:
    Parser(CXTranslationUnit tu, const std::vector<std::string>& headers) : tu_(tu), headers_(headers) {}

    // Good for one call per Parser, since the model is moved out. The explicit move is needed
    // because a member is not moved implicitly on return.
    Model run() {
        visitScope(clang_getTranslationUnitCursor(tu_), "");
        return std::move(model_);
    }

private:
    CXTranslationUnit tu_;
    // Compared with the base name of each declaration's file, so an entry matches only if it has
    // no directory part.
    std::vector<std::string> headers_;
    Model model_;
    // Identifiers libclang assigns to the functions added so far; a redeclaration has the same one
    // and is dropped.
    std::set<std::string> seenUsr_;
    int templateDepth_ = 0; // inside a class template: instances there are not concrete
    std::string curHeader_; // header of the declaration being read

    // Doubles as the filter for what enters the model: an empty result means the declaration is
    // not from a listed header. The line is stored before that test, so callers that want only the
    // line can ignore the result.
    std::string headerOf(CXCursor c, unsigned* line = nullptr) {
        CXFile file;
        unsigned l, col, off;
        clang_getSpellingLocation(clang_getCursorLocation(c), &file, &l, &col, &off);
        if (line) *line = l;
        // A cursor without a file, such as the translation unit itself or a builtin, belongs to no
        // header.
        if (!file) return "";
        std::string path = str(clang_getFileName(file));
        size_t slash = path.find_last_of("/\\");
        std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
        for (const std::string& h : headers_)
            if (h == base) return base;
        return "";
    }

    // Spellings and offsets are copied out before the token array is released, so the result does
    // not depend on libclang's memory.
    std::vector<Token> tokens(CXCursor c) {
        CXToken* toks = nullptr;
        unsigned n = 0;
        clang_tokenize(tu_, clang_getCursorExtent(c), &toks, &n);
        std::vector<Token> out;
        for (unsigned i = 0; i < n; i++) {
            CXSourceRange r = clang_getTokenExtent(tu_, toks[i]);
            unsigned b, e;
            clang_getSpellingLocation(clang_getRangeStart(r), nullptr, nullptr, nullptr, &b);
            clang_getSpellingLocation(clang_getRangeEnd(r), nullptr, nullptr, nullptr, &e);
            out.push_back({str(clang_getTokenSpelling(tu_, toks[i])), b, e});
        }
        clang_disposeTokens(tu_, toks, n);
        return out;
    }

    // Source text of tokens [from, to), with one blank wherever the source had white space.
    static std::string joinTokens(const std::vector<Token>& t, size_t from, size_t to) {
        std::string s;
        for (size_t i = from; i < to; i++) {
            // In "const char*", const ends at 5 and char begins at 6, so a blank goes in; char
            // ends at 10 where * begins, so none does.
            if (i > from && t[i].begin != t[i - 1].end) s += " ";
            s += t[i].text;
        }
        return s;
    }

    // Index of the declared name among the tokens, or tokens.size().
    static size_t nameToken(const std::vector<Token>& t, const std::string& name) {
        for (size_t i = 0; i < t.size(); i++)
            if (t[i].text == name) return i;
        return t.size();
    }

    // Array dimensions as written after the declared name.
    std::vector<std::string> arrayDims(CXCursor c, const std::string& name) {
        std::vector<Token> t = tokens(c);
        std::vector<std::string> dims;
        size_t i = nameToken(t, name);
        if (i == t.size()) return dims;
        i++;
        // Each round takes one bracket pair, and depth keeps an inner pair such as b[1] in a[b[1]]
        // from ending it early. "m[2][COUNT+1]" gives "2" and "COUNT+1"; an empty pair gives an
        // empty string, which still holds its place.
        while (i < t.size() && t[i].text == "[") {
            size_t j = i + 1;
            int depth = 1;
            while (j < t.size()) {
                if (t[j].text == "[") depth++;
                if (t[j].text == "]" && --depth == 0) break;
                j++;
            }
            dims.push_back(joinTokens(t, i + 1, j));
            i = j + 1;
        }
        return dims;
    }

    // Everything after the first = that follows the name, to the end of the declaration, so commas
    // inside a default such as ImVec2(0, 0) survive. Empty when the name or the = is not found.
    std::string defaultText(CXCursor c, const std::string& name) {
        std::vector<Token> t = tokens(c);
        size_t i = nameToken(t, name);
        for (; i < t.size(); i++)
            if (t[i].text == "=") return joinTokens(t, i + 1, t.size());
        return "";
    }

    // Splits at the commas outside nested angle brackets and parentheses: "A<B<int,2>,3>" gives
    // "B<int,2>" and "3". Text without angle brackets gives an empty list, while "A<>" gives one
    // empty argument.
    static std::vector<std::string> splitTemplateArgs(const std::string& spelling) {
        std::vector<std::string> out;
        size_t lt = spelling.find('<'), gt = spelling.rfind('>');
        if (lt == std::string::npos || gt == std::string::npos || gt < lt) return out;
        int depth = 0;
        std::string cur;
        for (size_t i = lt + 1; i < gt; i++) {
            char ch = spelling[i];
            if (ch == '<' || ch == '(') depth++;
            if (ch == '>' || ch == ')') depth--;
            if (ch == ',' && depth == 0) {
                out.push_back(trim(cur));
                cur.clear();
            } else cur += ch;
        }
        out.push_back(trim(cur));
        return out;
    }

    // Drops leading const and struct and the enclosing scopes, but keeps any template arguments.
    static std::string cName(const std::string& spelling) {
        std::string s = stripPrefix(stripPrefix(trim(spelling), "const "), "struct ");
        size_t lt = s.find('<');
        // Searching backwards from the < leaves scopes inside the arguments alone: "A::B<C::D>"
        // becomes "B<C::D>". Without a < the position is npos and the whole text is searched.
        size_t colons = s.rfind("::", lt);
        if (colons != std::string::npos) s = s.substr(colons + 2);
        return s;
    }

    // Files the instance under its template name, in the plotting or the general table according
    // to curHeader_, so that must name the header of the declaration being converted.
    void noteInstance(const TypeNode& t) {
        auto& instances = libraryOf(curHeader_) == "ImPlot" ? model_.plotTemplateInstances : model_.templateInstances;
        instances[t.name].insert(templateArgumentsText(t));
    }

    // Notes the template instances that a type of an instantiated function holds.
    void noteInstances(const TypeNode& t) {
        // convert records no instances while templateDepth_ is raised, so a template's parameter
        // types are walked here once T has been replaced. The recursion reaches instances behind
        // pointers, references and other arguments.
        if (t.kind == TypeNode::Template) noteInstance(t);
        for (const TypeNode& s : t.sub) noteInstances(s);
    }

    // The type with the template parameter T replaced by an element type.
    static TypeNode substitute(TypeNode t, const std::string& element) {
        // Works on its own copy, so the pattern can be reused for the next element. Only a leaf
        // named exactly T changes; the const and pointer nodes around it stay.
        if (t.kind == TypeNode::Leaf && t.name == "T") t.name = element;
        for (TypeNode& s : t.sub) s = substitute(s, element);
        return t;
    }

    // A function template of one type parameter T: its parameters and result, or false.
    bool templateOfT(CXCursor c, Function& f) {
        std::vector<CXCursor> parms;
        int typeParams = 0, otherParams = 0;
        bool isT = false;
        for (CXCursor ch : children(c)) {
            CXCursorKind k = clang_getCursorKind(ch);
            if (k == CXCursor_TemplateTypeParameter) {
                typeParams++;
                isT = str(clang_getCursorSpelling(ch)) == "T";
            } else if (k == CXCursor_NonTypeTemplateParameter || k == CXCursor_TemplateTemplateParameter) {
                otherParams++;
            } else if (k == CXCursor_ParmDecl) {
                parms.push_back(ch);
            }
        }
        // Rejection comes before f is touched, so the caller can go on to store it as an ordinary
        // template.
        if (typeParams != 1 || otherParams != 0 || !isT) return false;
        // While this is raised, convert does not record types that still mention T as concrete
        // instances. It must be lowered again before concrete declarations are read.
        templateDepth_++;
        f.result = convert(clang_getCursorResultType(c), c, {});
        for (size_t i = 0; i < parms.size(); i++) {
            Param p;
            p.name = str(clang_getCursorSpelling(parms[i]));
            if (p.name.empty()) p.name = "arg" + std::to_string(i);
            p.type = convert(clang_getCursorType(parms[i]), parms[i], arrayDims(parms[i], p.name));
            p.defaultText = defaultText(parms[i], p.name);
            f.params.push_back(p);
        }
        templateDepth_--;
        return true;
    }

    // The written types of the unnamed parameters of a declared function pointer
    // "R (*name)(A, B)", taken from the tokens after the name; empty when not found.
    std::vector<std::string> unnamedParamTexts(CXCursor decl, const TypeNode& fn) {
        std::vector<Token> t = tokens(decl);
        size_t i = nameToken(t, str(clang_getCursorSpelling(decl)));
        while (i < t.size() && t[i].text != "(") i++;
        if (i == t.size()) return {};
        std::vector<std::string> texts;
        size_t from = ++i;
        // The closing parenthesis of the list is the one met at depth 0; inner ones only lower the
        // depth. For "(int, void (*)(int))" the only comma at depth 0 is the first, giving "int"
        // and "void (*)(int)".
        for (int depth = 0; i < t.size(); i++) {
            if (t[i].text == "(") depth++;
            else if (t[i].text == ")" && depth-- == 0) break;
            else if (t[i].text == "," && depth == 0) texts.push_back(joinTokens(t, from, i)), from = i + 1;
        }
        if (i == t.size()) return {};
        // Adds the last parameter, which no comma follows; an empty list adds nothing.
        if (i > from) texts.push_back(joinTokens(t, from, i));
        // The texts are matched to parameters by position, so a differing count makes them
        // useless. "(void)" is such a case: one text, but no parameters.
        if (texts.size() != fn.fnParamNames.size()) return {};
        // Named parameters get an empty text instead of being removed, which keeps the positions
        // aligned with fnParamNames.
        for (size_t k = 0; k < texts.size(); k++)
            if (!fn.fnParamNames[k].empty()) texts[k].clear();
        return texts;
    }

    // Builds the node from the printed type alone: an argument with a * becomes a pointer to a
    // leaf, one that starts like a number is kept as text, and the rest are names. "Pool<Item*,
    // 16>" gives a pointer to Item and the text "16". convert then replaces the arguments for
    // which libclang has a real type.
    TypeNode templateFromSpelling(const std::string& spelling, bool isConst) {
        TypeNode n;
        n.kind = TypeNode::Template;
        n.isConst = isConst;
        std::string s = stripPrefix(stripPrefix(trim(spelling), "const "), "struct ");
        n.name = cName(s.substr(0, s.find('<')));
        for (const std::string& a : splitTemplateArgs(s)) {
            TypeNode arg;
            if (a.find('*') != std::string::npos) {
                arg.kind = TypeNode::Pointer;
                TypeNode leaf;
                leaf.name = cName(a.substr(0, a.find('*')));
                arg.sub.push_back(leaf);
            } else if (!a.empty() && (isdigit(static_cast<unsigned char>(a[0])) || a[0] == '-' || a[0] == '(')) {
                arg.argText = a;
            } else {
                arg.name = cName(a);
            }
            n.sub.push_back(arg);
        }
        return n;
    }

    // Recursively maps a libclang type to a TypeNode. decl is the declaration the type was written
    // in, used for function pointer parameter names, and may be null. dims holds the written array
    // bounds, outermost first, and dimIndex is the next one to use.
    TypeNode convert(CXType t, CXCursor decl, const std::vector<std::string>& dims, size_t dimIndex = 0) {
        TypeNode n;
        n.isConst = clang_isConstQualifiedType(t);
        switch (t.kind) {
        case CXType_LValueReference:
        case CXType_RValueReference:
            n.kind = TypeNode::Ref;
            n.sub.push_back(convert(clang_getPointeeType(t), decl, dims, dimIndex));
            return n;
        case CXType_Pointer: {
            CXType p = clang_getPointeeType(t);
            CXType pc = clang_getCanonicalType(p);
            // Testing the canonical type also catches a pointer to a typedef of a function type.
            if (pc.kind == CXType_FunctionProto || pc.kind == CXType_FunctionNoProto) {
                n.kind = TypeNode::FnPtr;
                // The written function type keeps the typedef names of its parameters.
                CXType written = p;
                while (written.kind == CXType_Elaborated) written = clang_Type_getNamedType(written);
                if (written.kind == CXType_FunctionProto) pc = written;
                // sub[0] is the result and the parameters follow, so the name in fnParamNames[i]
                // belongs to sub[i + 1].
                n.sub.push_back(convert(clang_getResultType(pc), decl, {}));
                int np = clang_getNumArgTypes(pc);
                std::vector<CXCursor> parms;
                for (CXCursor ch : children(decl))
                    if (clang_getCursorKind(ch) == CXCursor_ParmDecl) parms.push_back(ch);
                for (int i = 0; i < np; i++) {
                    // The declaration can offer fewer parameter cursors than the type has
                    // arguments; the surplus get a null cursor and an empty name.
                    CXCursor pd = i < static_cast<int>(parms.size()) ? parms[i] : clang_getNullCursor();
                    n.sub.push_back(convert(clang_getArgType(pc, i), pd, {}));
                    n.fnParamNames.push_back(clang_Cursor_isNull(pd) ? "" : str(clang_getCursorSpelling(pd)));
                }
                // Must follow the loop, because unnamedParamTexts compares its count with
                // fnParamNames and reads which names are empty.
                if (written.kind == CXType_FunctionProto && !clang_Cursor_isNull(decl)) n.fnParamTexts = unnamedParamTexts(decl, n);
                return n;
            }
            n.kind = TypeNode::Pointer;
            n.sub.push_back(convert(p, decl, dims, dimIndex));
            return n;
        }
        case CXType_ConstantArray:
        case CXType_IncompleteArray:
        case CXType_VariableArray:
        case CXType_DependentSizedArray:
            n.kind = TypeNode::Array;
            // Constness is carried by the element node, so it is not repeated on the array.
            n.isConst = false;
            // The written bound wins, so v[COUNT] keeps COUNT instead of its number. The computed
            // size is used only when the tokens gave no bound.
            if (dimIndex < dims.size()) n.name = dims[dimIndex];
            else if (t.kind == CXType_ConstantArray) n.name = std::to_string(clang_getArraySize(t));
            n.sub.push_back(convert(clang_getArrayElementType(t), decl, dims, dimIndex + 1));
            return n;
        case CXType_Elaborated: {
            TypeNode inner = convert(clang_Type_getNamedType(t), decl, dims, dimIndex);
            // const may sit on the wrapper or on the type it names, so either one counts.
            inner.isConst = inner.isConst || n.isConst;
            return inner;
        }
        case CXType_Record:
        case CXType_Unexposed: {
            std::string sp = str(clang_getTypeSpelling(t));
            if (sp.find('<') != std::string::npos) {
                TypeNode tn = templateFromSpelling(sp, n.isConst);
                // The argument count is -1 for a type that is not a specialization, in which case
                // the loop does not run and the nodes read from the spelling stand.
                for (int i = 0; i < clang_Type_getNumTemplateArguments(t) && i < static_cast<int>(tn.sub.size()); i++) {
                    CXType at = clang_Type_getTemplateArgumentAsType(t, i);
                    // A non-type argument such as 16 has no type here and keeps its text node.
                    if (at.kind != CXType_Invalid) tn.sub[i] = convert(at, clang_getNullCursor(), {});
                }
                if (templateDepth_ == 0) noteInstance(tn);
                return tn;
            }
            n.isRecord = t.kind == CXType_Record;
            break;
        }
        case CXType_Typedef:
            // A typedef keeps its own name as the leaf but still counts as a record when it
            // resolves to one.
            n.isRecord = clang_getCanonicalType(t).kind == CXType_Record;
            break;
        default:
            break;
        }
        std::string sp = str(clang_getTypeSpelling(t));
        std::string plain = stripPrefix(stripPrefix(trim(sp), "const "), "struct ");
        n.kind = TypeNode::Leaf;
        n.name = cName(plain);
        // Set only when something was stripped: "ImGui::Foo" has name Foo and cppName ImGui::Foo,
        // while a global type leaves cppName unset.
        if (n.name != plain) n.cppName = plain;
        return n;
    }

    // ns is empty at global scope, otherwise the name of the namespace being walked. Namespaces
    // are handled before the header test, and their contents are then filtered one by one.
    void visitScope(CXCursor scope, const std::string& ns) {
        for (CXCursor c : children(scope)) {
            CXCursorKind k = clang_getCursorKind(c);
            if (k == CXCursor_Namespace) {
                std::string name = str(clang_getCursorSpelling(c));
                if (name == "ImGui" || name == "ImPlot") visitScope(c, name);
                continue;
            }
            unsigned line = 0;
            std::string header = headerOf(c, &line);
            if (header.empty()) continue;
            // Has to precede the add calls, because noteInstance reads it while their types are
            // being converted.
            curHeader_ = header;
            switch (k) {
            case CXCursor_FunctionDecl:
            case CXCursor_FunctionTemplate:
                addFunction(c, Function::Free, ns, nullptr, header, line);
                break;
            case CXCursor_StructDecl:
            case CXCursor_ClassDecl:
            case CXCursor_UnionDecl:
                // A forward declaration has no members to record, and an anonymous record has no
                // name to store it under.
                if (clang_isCursorDefinition(c) && !clang_Cursor_isAnonymous(c)) addRecord(c, "", header);
                break;
            case CXCursor_ClassTemplate:
                if (clang_isCursorDefinition(c)) addRecord(c, "", header, true);
                break;
            case CXCursor_EnumDecl:
                if (clang_isCursorDefinition(c)) addEnum(c, header);
                break;
            case CXCursor_TypedefDecl:
                if (ns.empty()) addTypedef(c, header);
                break;
            default:
                break;
            }
        }
    }

    // Adds one function, or one per element type for a plotting template over T. owner is null for
    // free functions; ns is empty for members.
    void addFunction(CXCursor c, Function::Kind kind, const std::string& ns, const Record* owner,
                     const std::string& header, unsigned line) {
        std::string usr = str(clang_getCursorUSR(c));
        // The first declaration wins: its header, line, parameter names and defaults are the ones
        // kept.
        if (!seenUsr_.insert(usr).second) return;
        Function f;
        f.kind = kind;
        f.nameSpace = ns;
        f.header = header;
        f.line = line;
        f.name = str(clang_getCursorSpelling(c));
        f.isTemplate = clang_getCursorKind(c) == CXCursor_FunctionTemplate;
        f.isOperator = f.name.compare(0, 8, "operator") == 0;
        if (owner) {
            f.owner = owner->name;
            f.ownerCpp = owner->cppName;
            if (kind == Function::Constructor) f.name = owner->name;
        }
        if (kind == Function::Method || kind == Function::StaticMethod) f.isConst = clang_CXXMethod_isConst(c);
        CXType ft = clang_getCursorType(c);
        // A plotting function template of one type parameter T becomes one function per element type.
        if (f.isTemplate && kind == Function::Free && libraryOf(header) == "ImPlot" && templateOfT(c, f)) {
            static const char* const elements[] = {"float", "double", "ImS8",  "ImU8",  "ImS16",
                                                   "ImU16", "ImS32",  "ImU32", "ImS64", "ImU64"};
            for (const char* element : elements) {
                // f stays the pattern with T in it, and each element type fills in its own copy.
                // With ImU8, a parameter "const T& v" becomes "const ImU8& v".
                Function g = f;
                g.isTemplate = false;
                g.templateArg = element;
                g.result = substitute(f.result, element);
                for (Param& p : g.params) {
                    p.type = substitute(p.type, element);
                    noteInstances(p.type);
                }
                model_.functions.push_back(g);
            }
            return;
        }
        // Other templates and all operators are stored with their name, place and owner, but
        // without result or parameters.
        if (f.isTemplate || f.isOperator) {
            model_.functions.push_back(f);
            return;
        }
        f.variadic = clang_isFunctionTypeVariadic(ft);
        f.result = convert(clang_getResultType(ft), c, {});
        int n = clang_Cursor_getNumArguments(c);
        for (int i = 0; i < n; i++) {
            CXCursor pc = clang_Cursor_getArgument(c, i);
            Param p;
            p.name = str(clang_getCursorSpelling(pc));
            // The position supplies the name, so an unnamed second parameter becomes arg1.
            if (p.name.empty()) p.name = "arg" + std::to_string(i);
            p.type = convert(clang_getCursorType(pc), pc, arrayDims(pc, p.name));
            p.defaultText = defaultText(pc, p.name);
            f.params.push_back(p);
        }
        model_.functions.push_back(f);
    }

    // Renders an anonymous struct or union as one line of C text, which addRecord stores as the
    // type of a field without a name.
    std::string unionText(CXCursor u) {
        std::string s = clang_getCursorKind(u) == CXCursor_UnionDecl ? "union {" : "struct {";
        for (CXCursor ch : children(u)) {
            if (clang_getCursorKind(ch) != CXCursor_FieldDecl) continue;
            std::string name = str(clang_getCursorSpelling(ch));
            TypeNode t = convert(clang_getCursorType(ch), ch, arrayDims(ch, name));
            s += " " + cDecl(t, name) + ";";
        }
        return s + " }";
    }

    // Goes over the members three times: first for template parameters, constructors and
    // destructors, then for fields and nested records, last for functions. outerCpp is the
    // qualified name of the enclosing record, or empty.
    void addRecord(CXCursor c, const std::string& outerCpp, const std::string& header, bool isTemplate = false) {
        Record r;
        r.name = str(clang_getCursorSpelling(c));
        headerOf(c, &r.line);
        r.cppName = outerCpp.empty() ? r.name : outerCpp + "::" + r.name;
        r.header = header;
        r.isUnion = clang_getCursorKind(c) == CXCursor_UnionDecl;
        r.isTemplate = isTemplate;
        // The size of a template depends on its arguments, so none is asked for.
        if (!isTemplate) r.size = clang_Type_getSizeOf(clang_getCursorType(c));
        std::vector<CXCursor> members = children(c);
        for (CXCursor m : members) {
            CXCursorKind k = clang_getCursorKind(m);
            if (k == CXCursor_TemplateTypeParameter || k == CXCursor_NonTypeTemplateParameter) {
                std::string pn = str(clang_getCursorSpelling(m));
                // A type parameter is stored by name alone and a value parameter with its type, so
                // "typename T, int N" becomes "T,int N".
                std::string text = k == CXCursor_TemplateTypeParameter ? pn : str(clang_getTypeSpelling(clang_getCursorType(m))) + " " + pn;
                r.templateParams += (r.templateParams.empty() ? "" : ",") + text;
            } else if (k == CXCursor_Constructor) {
                r.hasConstructor = true;
            } else if (k == CXCursor_Destructor) {
                r.nonTrivialDestructor = true;
            }
        }
        // Remembered as an index, because a nested addRecord appends to the same vector and may
        // move its elements; a reference held across that call would dangle.
        size_t index = model_.records.size();
        model_.records.push_back(r);
        // Lowers the depth again on every way out, including the early return for templates. For a
        // record that is not a template it does nothing, so one nested in a template still counts
        // as inside it.
        struct DepthGuard {
            int& depth;
            bool on;
            ~DepthGuard() { if (on) depth--; }
        } guard{templateDepth_, isTemplate};
        if (isTemplate) templateDepth_++;
        for (CXCursor m : members) {
            CXCursorKind k = clang_getCursorKind(m);
            unsigned line = 0;
            headerOf(m, &line);
            Record& rec = model_.records[index];
            switch (k) {
            case CXCursor_CXXBaseSpecifier: {
                // The base's members lead the record's layout: one field of the base's type.
                std::string base = str(clang_getTypeSpelling(clang_getCursorType(m)));
                Field f;
                f.name = "_" + base;
                f.type = base;
                // A base must be complete before it is derived from, so if it is recorded at all
                // it is already in this list with its flag settled.
                for (const Record& q : model_.records)
                    if (q.name == base && q.nonTrivialDestructor) rec.nonTrivialDestructor = true;
                rec.fields.push_back(f);
                break;
            }
            case CXCursor_FieldDecl: {
                std::string name = str(clang_getCursorSpelling(m));
                std::vector<std::string> dims = arrayDims(m, name);
                TypeNode t = convert(clang_getCursorType(m), m, dims);
                Field f;
                f.name = name;
                const TypeNode* el = &t;
                // Array bounds move into the field name and the innermost element gives the type:
                // "float m[2][3]" is stored as name "m[2][3]" with the type of float.
                while (el->kind == TypeNode::Array) {
                    f.name += "[" + el->name + "]";
                    el = &el->sub[0];
                }
                f.type = cTypeText(*el);
                if (el->kind == TypeNode::Template) f.templateType = templateArgumentsText(*el);
                if (clang_Cursor_isBitField(m)) f.bitfield = std::to_string(clang_getFieldDeclBitWidth(m));
                // A field of a template type marks the record as needing a destructor, whichever
                // template it is.
                if (el->kind == TypeNode::Template) rec.nonTrivialDestructor = true;
                // The flag spreads from member to owner. A field held by value needs a complete
                // type, so its record was added earlier if it is in the model.
                if (el->kind == TypeNode::Leaf && el->isRecord)
                    for (const Record& q : model_.records)
                        if (q.name == el->name && q.nonTrivialDestructor) rec.nonTrivialDestructor = true;
                rec.fields.push_back(f);
                break;
            }
            case CXCursor_UnionDecl:
            case CXCursor_StructDecl:
            case CXCursor_ClassDecl:
                if (clang_Cursor_isAnonymous(m)) {
                    Field f;
                    f.type = unionText(m);
                    rec.fields.push_back(f);
                } else if (clang_isCursorDefinition(m)) {
                    // A copy, because rec may dangle as soon as the nested call appends its own
                    // record.
                    std::string cpp = rec.cppName;
                    addRecord(m, cpp, header);
                }
                break;
            default:
                break;
            }
        }
        // A class template keeps its fields and parameters; its member functions are not concrete
        // and are not added.
        if (isTemplate) return;
        // Gives addFunction an owner that does not point into the growing vector.
        const Record recCopy = model_.records[index];
        for (CXCursor m : members) {
            CXCursorKind k = clang_getCursorKind(m);
            unsigned line = 0;
            headerOf(m, &line);
            if (k == CXCursor_Constructor) {
                // Copy and move constructors are left out of the model.
                if (clang_CXXConstructor_isCopyConstructor(m) || clang_CXXConstructor_isMoveConstructor(m)) continue;
                addFunction(m, Function::Constructor, "", &recCopy, header, line);
            } else if (k == CXCursor_Destructor) {
                addFunction(m, Function::Destructor, "", &recCopy, header, line);
            } else if (k == CXCursor_CXXMethod || k == CXCursor_FunctionTemplate) {
                addFunction(m, clang_CXXMethod_isStatic(m) ? Function::StaticMethod : Function::Method, "", &recCopy,
                            header, line);
            }
        }
    }

    void addEnum(CXCursor c, const std::string& header) {
        Enum e;
        e.name = str(clang_getCursorSpelling(c));
        e.header = header;
        std::vector<Token> t = tokens(c);
        // Looks for a colon ahead of the opening brace: "enum Foo : int {" gives "int". Stopping
        // at the brace keeps colons in the body from being taken for it.
        for (size_t i = 0; i + 1 < t.size(); i++)
            if (t[i].text == ":" ) {
                size_t j = i + 1;
                while (j < t.size() && t[j].text != "{") j++;
                e.underlying = joinTokens(t, i + 1, j);
                break;
            } else if (t[i].text == "{") break;
        for (CXCursor m : children(c)) {
            if (clang_getCursorKind(m) != CXCursor_EnumConstantDecl) continue;
            EnumMember em;
            em.name = str(clang_getCursorSpelling(m));
            // Both forms are kept: after A = 2, "B = A + 1" has calcValue 3 and the text "A + 1".
            // A following C without an initializer has calcValue 4, and its text is that number.
            em.calcValue = clang_getEnumConstantDeclValue(m);
            em.value = defaultText(m, em.name);
            if (em.value.empty()) em.value = std::to_string(em.calcValue);
            e.members.push_back(em);
        }
        model_.enums.push_back(e);
    }

    // Picks the text by what the alias names: a template instance with its arguments, a record
    // with a leading struct, and anything else through cTypeText. An alias of another typedef gets
    // no struct, since that name is not a struct tag.
    void addTypedef(CXCursor c, const std::string& header) {
        Typedef td;
        td.name = str(clang_getCursorSpelling(c));
        td.header = header;
        CXType u = clang_getTypedefDeclUnderlyingType(c);
        TypeNode t = convert(u, c, {});
        if (t.kind == TypeNode::Template) td.type = t.name + "<" + templateArgumentsText(t) + ">";
        else if (t.kind == TypeNode::Leaf && t.isRecord && clang_getCanonicalType(u).kind == CXType_Record &&
                 u.kind != CXType_Typedef)
            td.type = "struct " + t.name;
        else td.type = cTypeText(t);
        model_.typedefs.push_back(td);
    }
};

} // namespace

// Throws ParseError when libclang gives no translation unit and also when it reports any error.
// The includes keep their given order, so a later header can use what an earlier one declares.
Model parseHeaders(const ParseOptions& o) {
    std::string source;
    for (const std::string& h : o.includes) source += "#include \"" + h + "\"\n";
    const char* mainName = "flatgen_headers.cpp";
    std::vector<std::string> args = {"-x", "c++", "-std=c++17", "-target", o.target, "-resource-dir", o.resourceDir};
    for (const std::string& d : o.includeDirs) args.push_back("-I" + d);
    for (const std::string& d : o.defines) args.push_back("-D" + d);
    // These pointers refer to the strings in args, which must not change or go out of scope before
    // the parse.
    std::vector<const char*> argv;
    for (const std::string& a : args) argv.push_back(a.c_str());

    CXIndex index = clang_createIndex(0, 0);
    // Supplies the main file from memory under a name that need not exist on disk. It points into
    // source, which has to stay alive during the parse.
    CXUnsavedFile unsaved = {mainName, source.c_str(), static_cast<unsigned long>(source.size())};
    CXTranslationUnit tu = nullptr;
    // Bodies are skipped because the model only needs declarations.
    CXErrorCode rc = clang_parseTranslationUnit2(index, mainName, argv.data(), static_cast<int>(argv.size()), &unsaved, 1,
                                                 CXTranslationUnit_SkipFunctionBodies, &tu);
    // The libclang handles are plain C pointers, so each throw below has to release them first.
    if (rc != CXError_Success || !tu) {
        clang_disposeIndex(index);
        throw ParseError("libclang could not parse the headers (error " + std::to_string(rc) + ")");
    }
    // A parse can succeed with errors in the source and leave gaps in the tree. All errors are
    // therefore gathered into one message and stop the run, while warnings pass.
    std::string errors;
    for (unsigned i = 0; i < clang_getNumDiagnostics(tu); i++) {
        CXDiagnostic d = clang_getDiagnostic(tu, i);
        if (clang_getDiagnosticSeverity(d) >= CXDiagnostic_Error)
            errors += str(clang_formatDiagnostic(d, clang_defaultDiagnosticDisplayOptions())) + "\n";
        clang_disposeDiagnostic(d);
    }
    if (!errors.empty()) {
        clang_disposeTranslationUnit(tu);
        clang_disposeIndex(index);
        throw ParseError(errors);
    }
    std::vector<std::string> headers;
    for (const std::string& h : o.includes) headers.push_back(h);
    // Runs before the disposal because Parser reads cursors and tokens from the unit. The model it
    // returns holds copied text, so it outlives both handles.
    Model m = Parser(tu, headers).run();
    clang_disposeTranslationUnit(tu);
    clang_disposeIndex(index);
    return m;
}

} // namespace flatgen
