// The twins test: every function SWIG reads under #ifdef SWIG is the
// compiler's copy under #ifndef SWIG in the same class, default arguments
// included, or its short form (trailing defaulted parameters left out); see
// oda/VtableFillers.h. SWIG makes the entry points from its copy while the
// call gets the compiler's defaults, so a default written differently in
// the two would otherwise go unnoticed. Reads every header below the folder
// it is given; names each mismatch as file:line and fails.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Who reads a piece of a header.
enum class Reader { Both, Swig, Compiler };

struct Token {
  std::string text;
  int line;
  Reader reader;
};

bool isIdentifier(const std::string& t) { return !t.empty() && (std::isalpha((unsigned char)t[0]) || t[0] == '_'); }

// A macro's use (an all-capital name) rather than a function's name.
bool isMacroName(const std::string& t) {
  if (!isIdentifier(t)) return false;
  bool letter = false;
  for (char c : t) {
    if (std::islower((unsigned char)c)) return false;
    letter = letter || std::isalpha((unsigned char)c);
  }
  return letter;
}

// The header's tokens, each marked with who reads it. Preprocessor lines
// only set the marks: #ifdef SWIG and #ifndef SWIG (and their #else), any
// other condition leaving the mark of the one around it.
std::vector<Token> tokenize(std::istream& in) {
  std::vector<Token> tokens;
  std::vector<Reader> conditions;
  auto reader = [&] {
    for (auto it = conditions.rbegin(); it != conditions.rend(); ++it)
      if (*it != Reader::Both) return *it;
    return Reader::Both;
  };
  bool inComment = false;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    size_t first = line.find_first_not_of(" \t");
    if (!inComment && first != std::string::npos && line[first] == '#') {
      std::istringstream directive(line.substr(first + 1));
      std::string word, name;
      directive >> word >> name;
      if (word == "ifdef" || word == "ifndef") {
        conditions.push_back(name != "SWIG" ? Reader::Both : word == "ifdef" ? Reader::Swig : Reader::Compiler);
      } else if (word == "if") {
        conditions.push_back(Reader::Both);
      } else if (word == "else" && !conditions.empty()) {
        Reader& c = conditions.back();
        c = c == Reader::Swig ? Reader::Compiler : c == Reader::Compiler ? Reader::Swig : c;
      } else if (word == "elif" && !conditions.empty()) {
        conditions.back() = Reader::Both;
      } else if (word == "endif" && !conditions.empty()) {
        conditions.pop_back();
      }
      while (!line.empty() && line.back() == '\\' && std::getline(in, line)) ++number;
      continue;
    }
    for (size_t i = 0; i < line.size();) {
      char c = line[i];
      if (inComment) {
        size_t end = line.find("*/", i);
        if (end == std::string::npos) break;
        inComment = false;
        i = end + 2;
      } else if (line.compare(i, 2, "//") == 0) {
        break;
      } else if (line.compare(i, 2, "/*") == 0) {
        inComment = true;
        i += 2;
      } else if (std::isspace((unsigned char)c)) {
        ++i;
      } else if (c == '"' || c == '\'') {
        size_t j = i + 1;
        while (j < line.size() && line[j] != c) j += line[j] == '\\' ? 2 : 1;
        tokens.push_back({line.substr(i, j + 1 - i), number, reader()});
        i = j + 1;
      } else if (std::isalnum((unsigned char)c) || c == '_') {
        bool numeral = std::isdigit((unsigned char)c);
        size_t j = i;
        while (j < line.size() &&
               (std::isalnum((unsigned char)line[j]) || line[j] == '_' || (numeral && line[j] == '.')))
          ++j;
        tokens.push_back({line.substr(i, j - i), number, reader()});
        i = j;
      } else {
        size_t n = line.compare(i, 3, "...") == 0 ? 3 : line.compare(i, 2, "::") == 0 ? 2 : 1;
        tokens.push_back({line.substr(i, n), number, reader()});
        i += n;
      }
    }
  }
  return tokens;
}

struct Parameter {
  std::string type;
  std::string byDefault;  // empty: none
};

struct Function {
  std::string name;  // Class::name, for the messages
  std::string head;  // class, return type, name
  std::string tail;  // qualifiers after the parameters
  std::vector<Parameter> parameters;
  int line;
};

std::string join(std::vector<Token>::const_iterator from, std::vector<Token>::const_iterator to) {
  std::string text;
  for (auto it = from; it != to; ++it) text += (text.empty() ? "" : " ") + it->text;
  return text;
}

int depthStep(const std::string& t) {
  if (t == "(" || t == "[" || t == "{" || t == "<") return 1;
  if (t == ")" || t == "]" || t == "}" || t == ">") return -1;
  return 0;
}

// One parameter: its type without the name, and its default.
Parameter parameter(std::vector<Token>::const_iterator from, std::vector<Token>::const_iterator to) {
  auto equals = from;
  for (int depth = 0; equals != to && !(depth == 0 && equals->text == "="); ++equals) depth += depthStep(equals->text);
  auto typeEnd = equals;
  static const char* const kTypeWords[] = {"int",   "char",     "bool",   "double", "float", "long",
                                           "short", "unsigned", "signed", "void",   "const", "volatile"};
  bool hasPunctuation = std::any_of(from, typeEnd, [](const Token& t) { return t.text == "(" || t.text == "["; });
  if (typeEnd - from >= 2 && !hasPunctuation && isIdentifier((typeEnd - 1)->text) && (typeEnd - 2)->text != "::" &&
      std::find(std::begin(kTypeWords), std::end(kTypeWords), (typeEnd - 1)->text) == std::end(kTypeWords))
    --typeEnd;
  return {join(from, typeEnd), equals == to ? std::string() : join(equals + 1, to)};
}

// A declaration's statement (its body left out), if it declares a function.
bool function(std::vector<Token> statement, const std::string& scope, Function& out) {
  // Macro uses before it (a filler, ODRX_DECLARE_MEMBERS) declare no twin.
  while (statement.size() >= 2 && isMacroName(statement[0].text) && statement[1].text == "(") {
    size_t close = 1;
    for (int depth = 0; close < statement.size(); ++close) {
      depth += depthStep(statement[close].text);
      if (depth == 0) break;
    }
    statement.erase(statement.begin(), statement.begin() + std::min(close + 1, statement.size()));
  }
  auto open = std::find_if(statement.cbegin(), statement.cend(), [](const Token& t) { return t.text == "("; });
  if (open == statement.cbegin() || open == statement.cend()) return false;
  auto close = open;
  for (int depth = 0; close != statement.cend(); ++close) {
    depth += depthStep(close->text);
    if (depth == 0) break;
  }
  if (close == statement.cend()) return false;
  out.name = scope.substr(scope.empty() ? 0 : 2) + "::" + (open - 1)->text;
  out.head = scope + " " + join(statement.cbegin(), open);
  out.tail = join(close + 1, statement.cend());
  out.line = statement.front().line;
  out.parameters.clear();
  auto start = open + 1;
  int depth = 0;
  for (auto it = start; it != close + 1; ++it) {
    if (it == close || (depth == 0 && it->text == ",")) {
      if (it != start && !(it - start == 1 && start->text == "void")) out.parameters.push_back(parameter(start, it));
      start = it + 1;
    } else {
      depth += depthStep(it->text);
    }
  }
  return true;
}

struct Header {
  std::vector<Function> swig, compiler;
  bool balanced = true;
};

// The functions only SWIG reads and those only the compiler reads, with
// the class each stands in.
Header read(const std::vector<Token>& tokens) {
  Header header;
  std::vector<std::string> scopes;
  std::vector<Token> statement;
  int parens = 0;
  auto scope = [&] {
    std::string s;
    for (const std::string& name : scopes) s += "::" + name;
    return s;
  };
  auto finish = [&] {
    Function f;
    if (!statement.empty() && statement.front().reader != Reader::Both && function(statement, scope(), f))
      (statement.front().reader == Reader::Swig ? header.swig : header.compiler).push_back(f);
    statement.clear();
    parens = 0;
  };
  for (size_t i = 0; i < tokens.size(); ++i) {
    const Token& t = tokens[i];
    // A declaration never spans a condition; what is left before one is a
    // macro's use without a semicolon.
    if (!statement.empty() && t.reader != statement.front().reader) {
      statement.clear();
      parens = 0;
    }
    bool declarator = std::any_of(statement.begin(), statement.end(), [](const Token& s) { return s.text == "("; });
    if (t.text == "{" && parens == 0 && declarator) {
      // A body: skip it, then the declaration before it is complete.
      for (int depth = 0; i < tokens.size(); ++i) {
        depth += tokens[i].text == "{" ? 1 : tokens[i].text == "}" ? -1 : 0;
        if (depth == 0) break;
      }
      finish();
    } else if (t.text == "{" && parens == 0) {
      std::string name;
      for (size_t k = 0; k + 1 < statement.size(); ++k) {
        const std::string& w = statement[k].text;
        if (w == "class" || w == "struct" || w == "union" || w == "namespace" || w == "enum")
          name = isIdentifier(statement[k + 1].text) ? statement[k + 1].text : "";
      }
      scopes.push_back(name);
      statement.clear();
    } else if (t.text == "}" && parens == 0) {
      header.balanced = header.balanced && !scopes.empty();
      if (!scopes.empty()) scopes.pop_back();
      statement.clear();
    } else if (t.text == ";" && parens == 0) {
      finish();
    } else if (t.text == ":" && statement.size() == 1 &&
               (statement[0].text == "public" || statement[0].text == "protected" || statement[0].text == "private")) {
      statement.clear();
    } else {
      statement.push_back(t);
      parens += t.text == "(" ? 1 : t.text == ")" ? -1 : 0;
    }
  }
  header.balanced = header.balanced && scopes.empty();
  return header;
}

// The compiler's copy of SWIG's: the same declaration, or one that goes on
// with defaulted parameters.
const Function* compilersCopy(const Function& swig, const std::vector<Function>& compiler) {
  const Function* shortForm = nullptr;
  for (const Function& c : compiler) {
    if (c.head != swig.head || c.tail != swig.tail || c.parameters.size() < swig.parameters.size()) continue;
    bool same = true;
    for (size_t k = 0; k < c.parameters.size() && same; ++k) {
      same = k < swig.parameters.size() ? c.parameters[k].type == swig.parameters[k].type
                                        : !c.parameters[k].byDefault.empty();
    }
    if (!same) continue;
    if (c.parameters.size() == swig.parameters.size()) return &c;
    if (!shortForm) shortForm = &c;
  }
  return shortForm;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <header folder>\n", argv[0]);
    return 2;
  }
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(argv[1]))
    if (entry.is_regular_file() && entry.path().extension() == ".h") files.push_back(entry.path());
  std::sort(files.begin(), files.end());

  int faults = 0, twins = 0;
  for (const auto& path : files) {
    std::ifstream in(path);
    Header header = read(tokenize(in));
    const std::string file = path.string();
    if (!header.balanced) {
      std::fprintf(stderr, "%s: the braces do not pair up under both readers\n", file.c_str());
      ++faults;
    }
    for (const Function& swig : header.swig) {
      const Function* c = compilersCopy(swig, header.compiler);
      if (!c) {
        std::fprintf(stderr, "%s:%d: %s: SWIG's copy has no compiler's copy\n", file.c_str(), swig.line,
                     swig.name.c_str());
        ++faults;
        continue;
      }
      ++twins;
      for (size_t k = 0; k < swig.parameters.size(); ++k) {
        const Parameter& s = swig.parameters[k];
        const Parameter& p = c->parameters[k];
        if (s.byDefault == p.byDefault) continue;
        std::fprintf(stderr,
                     "%s:%d: %s: parameter %zu (%s) defaults to '%s' for SWIG, to '%s' for the compiler (line %d)\n",
                     file.c_str(), swig.line, swig.name.c_str(), k + 1, s.type.c_str(), s.byDefault.c_str(),
                     p.byDefault.c_str(), c->line);
        ++faults;
      }
    }
  }
  if (twins == 0) {
    std::fprintf(stderr, "no twin declarations found below %s\n", argv[1]);
    ++faults;
  }
  if (faults) return 1;
  std::printf("twins: %d of SWIG's copies match the compiler's in %zu headers\n", twins, files.size());
  return 0;
}
