/*
 * Turns modelled C++ types and functions into C spellings and export names. Two recursions over
 * TypeNode do the work: typeWord() gives the short words for suffixes, while cTypeText(), cDecl()
 * and joinParams() call each other to give C text. Both treat a const reference as the value and
 * any other reference as a pointer. assignSuffixes() needs all overloads of a name at once and has
 * to run before exportName(), which only reads the suffix stored in the Function.
 */
#include "Naming.h"

#include <map>

namespace flatgen {

namespace {

// The search resumes behind the inserted text, so a replacement that contains the pattern is not
// replaced again. The pattern must not be empty: it would match at each position and the loop
// would not end.
std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
    size_t pos = 0;
    while ((pos = s.find(from, pos)) != std::string::npos) {
        s.replace(pos, from.size(), to);
        pos += to.size();
    }
    return s;
}

bool startsWith(const std::string& s, const std::string& p) { return s.compare(0, p.size(), p) == 0; }

std::string leafWord(const std::string& name) {
    // The empty word lets a void pointer come out as plain "Ptr".
    if (name == "void") return "";
    if (name == "float") return "Float";
    if (name == "bool") return "Bool";
    if (name == "unsigned int") return "Uint";
    if (name == "double" || name == "short" || name == "time_t") return name;
    std::string w = name;
    // The longer prefix is tested first; otherwise ImGuiCol would become "GuiCol" instead of
    // "Col".
    if (startsWith(w, "ImGui")) w = w.substr(5);
    else if (startsWith(w, "Im")) w = w.substr(2);
    // Replaces inside words too: ImPlotPoint gives "PlotPoInt". The result is part of export
    // names, so a stricter match would rename exports.
    return replaceAll(w, "int", "Int");
}

const TypeNode& pointee(const TypeNode& t) {
    if (t.sub.empty()) throw NamingError("type without pointee: " + t.name);
    return t.sub[0];
}

// Joins the parameters of a function pointer. sub[0] is the result, so parameter i has its name
// and written text at index i - 1; either list may be shorter, and a missing entry counts as
// empty. A name wins, then the written text, then the text derived from the type.
std::string joinParams(const TypeNode& fn) {
    std::string s;
    for (size_t i = 1; i < fn.sub.size(); i++) {
        if (i > 1) s += ",";
        const std::string& n = i - 1 < fn.fnParamNames.size() ? fn.fnParamNames[i - 1] : std::string();
        const std::string& w = i - 1 < fn.fnParamTexts.size() ? fn.fnParamTexts[i - 1] : std::string();
        s += !n.empty() ? cDecl(fn.sub[i], n) : !w.empty() ? w : cTypeText(fn.sub[i]);
    }
    return s;
}

} // namespace

std::string typeWord(const TypeNode& t) {
    switch (t.kind) {
    case TypeNode::Ref: {
        const TypeNode& p = pointee(t);
        // Apart from this test constness leaves no trace in a word: const int* and int* both give
        // "IntPtr".
        return p.isConst ? typeWord(p) : typeWord(p) + "Ptr";
    }
    case TypeNode::Pointer: {
        const TypeNode& p = pointee(t);
        // Matches only a direct pointer to char; char** recurses once and gives "StrPtr".
        if (p.kind == TypeNode::Leaf && p.name == "char") return "Str";
        return typeWord(p) + "Ptr";
    }
    case TypeNode::FnPtr:
        // The callback's parameters do not enter the word, so two callbacks with the same result
        // type read alike.
        return "Fn" + typeWord(t.sub.at(0)) + "Ptr";
    case TypeNode::Array:
        return typeWord(pointee(t)) + "_arr";
    case TypeNode::Template: {
        std::string w = leafWord(t.name);
        for (const TypeNode& a : t.sub) w += "_" + (a.argText.empty() ? typeWord(a) : a.argText);
        // The closing underscore separates what the caller appends: a non-const reference to
        // ImVector<float> gives "Vector_Float_Ptr".
        return w + "_";
    }
    case TypeNode::Leaf:
        return leafWord(t.name);
    }
    return "";
}

std::string templateInstanceName(const TypeNode& t) {
    std::string s = t.name;
    for (const TypeNode& a : t.sub) {
        std::string at = a.argText.empty() ? cTypeText(a) : a.argText;
        // Stars and spaces cannot stand in a C identifier: "unsigned char" yields
        // ImVector_unsigned_char.
        at = replaceAll(at, "*", "Ptr");
        at = replaceAll(at, " ", "_");
        s += "_" + at;
    }
    return s;
}

std::string templateArgumentsText(const TypeNode& t) {
    std::string s;
    for (size_t i = 0; i < t.sub.size(); i++) {
        if (i) s += ",";
        s += t.sub[i].argText.empty() ? cTypeText(t.sub[i]) : t.sub[i].argText;
    }
    return s;
}

std::string cTypeText(const TypeNode& t) {
    switch (t.kind) {
    case TypeNode::Leaf:
        return (t.isConst ? "const " : "") + t.name;
    case TypeNode::Template:
        return (t.isConst ? "const " : "") + templateInstanceName(t);
    case TypeNode::Pointer:
        // A const on the pointer itself goes behind the star; a const on the pointee was already
        // written by the recursive call.
        return cTypeText(pointee(t)) + "*" + (t.isConst ? " const" : "");
    case TypeNode::Ref: {
        const TypeNode& p = pointee(t);
        return p.isConst ? cTypeText(p) : cTypeText(p) + "*";
    }
    case TypeNode::Array:
        return cTypeText(pointee(t)) + "[" + t.name + "]";
    case TypeNode::FnPtr:
        return cTypeText(t.sub.at(0)) + "(*)(" + joinParams(t) + ")";
    }
    return "";
}

std::string cDecl(const TypeNode& t, const std::string& name) {
    if (t.kind == TypeNode::FnPtr) return cTypeText(t.sub.at(0)) + "(*" + name + ")(" + joinParams(t) + ")";
    // Moves the dimension onto the name and recurses, so an array of callbacks puts it inside the
    // parentheses, as in int(*cb[2])(void* d).
    if (t.kind == TypeNode::Array) return cDecl(pointee(t), name + "[" + t.name + "]");
    return cTypeText(t) + " " + name;
}

bool isValueRecord(const TypeNode& t) {
    return (t.kind == TypeNode::Leaf && t.isRecord) || t.kind == TypeNode::Template;
}

// Builds suffixes position by position. For TreeNode(Str), (Str, Str) and (Ptr, Str), position 0
// gives Str, Str, Ptr; at position 1 only the first two still clash, and one having a word where
// the other has none counts as a difference, giving Str, StrStr, Ptr.
void assignSuffixes(const std::vector<Function*>& overloads) {
    const size_t n = overloads.size();
    if (n == 1) {
        overloads[0]->suffix.clear();
        return;
    }
    std::vector<std::vector<std::string>> words(n);
    size_t maxLen = 0;
    for (size_t i = 0; i < n; i++) {
        for (const Param& p : overloads[i]->params) words[i].push_back(typeWord(p.type));
        maxLen = std::max(maxLen, words[i].size());
    }
    std::vector<std::string> suffix(n);
    // At each position, the overloads not yet told apart (together) take their words when
    // their types there differ.
    for (size_t pos = 0; pos < maxLen; pos++) {
        // Recounted at each position, since words added in the last round may have separated some
        // overloads. Those with a unique suffix stay as they are.
        std::map<std::string, int> uses;
        for (size_t i = 0; i < n; i++) uses[suffix[i]]++;
        std::vector<size_t> open;
        for (size_t i = 0; i < n; i++)
            if (uses[suffix[i]] > 1) open.push_back(i);
        if (open.size() < 2) break;
        bool differ = false;
        for (size_t m : open) {
            // All open overloads are compared with the first one, even if they clash in separate
            // groups, so a difference between groups also makes them take their words.
            const size_t first = open[0];
            const bool hasM = pos < words[m].size(), hasF = pos < words[first].size();
            if (hasM != hasF || (hasM && words[m][pos] != words[first][pos])) differ = true;
        }
        if (!differ) continue;
        for (size_t m : open)
            if (pos < words[m].size()) suffix[m] += words[m][pos];
    }
    // A const method that its words do not tell from a twin takes "_const"; an empty suffix "Nil".
    std::vector<std::string> words0 = suffix;
    // Twins are looked up in the copy words0, so a "_const" or "Nil" added earlier in this loop
    // cannot hide one. A const twin with no words gets "_const", which exportName() joins to a
    // double underscore.
    for (size_t i = 0; i < n; i++) {
        bool twin = false;
        for (size_t j = 0; j < n; j++)
            if (j != i && words0[j] == words0[i]) twin = true;
        if (overloads[i]->isConst && twin) suffix[i] += "_const";
        else if (suffix[i].empty()) suffix[i] = "Nil";
        overloads[i]->suffix = suffix[i];
    }
    for (size_t i = 0; i < n; i++)
        for (size_t j = i + 1; j < n; j++)
            if (suffix[i] == suffix[j])
                throw NamingError("overloads of " + overloads[i]->name + " cannot be told apart: " +
                                  overloads[i]->header + ":" + std::to_string(overloads[i]->line) + " and " +
                                  overloads[j]->header + ":" + std::to_string(overloads[j]->line));
}

std::string exportName(const Function& f) {
    std::string base;
    switch (f.kind) {
    case Function::Free: base = (libraryOf(f.header) == "ImPlot" ? "ImPlot_" : "ig") + f.name; break;
    case Function::Method:
    case Function::StaticMethod: base = f.owner + "_" + f.name; break;
    case Function::Constructor: base = f.owner + "_" + f.owner; break;
    // Returns early, so a destructor's name never carries a suffix.
    case Function::Destructor: return f.owner + "_destroy";
    }
    return f.suffix.empty() ? base : base + "_" + f.suffix;
}

} // namespace flatgen
