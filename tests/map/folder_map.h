// The folder map: reading the table of allowed edges and checking includes against it.
#pragma once
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace folder_map {

// One include from a folder to another that its row does not allow. The line is kept so that Check
// can point at the entry once it is no longer needed.
struct Exception {
    std::string from, to, reason;
    int line = 0;
};

// What Parse makes of the table and Check reads. A table with errors still gives a filled map, so
// a caller has to look at errors itself.
struct Map {
    std::map<std::string, std::set<std::string>> uses;  // folder -> folders it may include
    std::vector<Exception> exceptions;
    std::set<std::string> unchecked;   // top-level folders holding no app or engine code
    std::map<std::string, std::set<std::string>> libraries;  // <NAME...> -> the folders that may include it
    std::vector<std::string> errors;   // lines of the table that say nothing sensible
    std::string name;                  // the table's file, for messages
};

// Check works on these alone and never touches the disk, so files can be made up in memory as well
// as read by ReadTree.
struct SourceFile {
    std::string path;  // from the source root, with '/'
    std::string text;
};

namespace detail {

// Also strips '\r', so a table with Windows line ends reads the same. An empty or blank text gives
// an empty string.
inline std::string Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return std::string(s.substr(first, s.find_last_not_of(" \t\r") - first + 1));
}

// Splits at any run of white space; a blank text gives an empty list.
inline std::vector<std::string> Words(std::string_view s) {
    std::istringstream in{std::string(s)};
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

}  // namespace detail

// Reads the table; what does not parse lands in errors as "NAME:LINE: why".
inline Map Parse(std::string_view text, std::string name) {
    using detail::Trim;
    // Parse works in two passes: lines are first sorted into groups, rows and lists, then names
    // are replaced and folders checked. That way a row may use a name or folder that is defined
    // further down.
    Map map;
    map.name = std::move(name);
    std::map<std::string, std::pair<int, std::vector<std::string>>> groups;  // name -> line, folders
    std::vector<std::pair<int, std::pair<std::string, std::vector<std::string>>>> rows;
    std::vector<std::pair<int, std::vector<std::string>>> library_lists;  // line, folders
    // Only records the message; reading goes on, so one run shows the mistakes of the whole table.
    auto error = [&](int line, const std::string& why) {
        map.errors.push_back(map.name + ":" + std::to_string(line) + ": " + why);
    };
    std::istringstream in{std::string(text)};
    int number = 0;
    for (std::string raw; std::getline(in, raw);) {
        // Counted before blank and comment lines are skipped, so the numbers match those in an
        // editor.
        ++number;
        // Everything from the first '#' on is a comment, so a reason cannot contain that
        // character. Without one, find gives npos and the whole line is kept.
        const std::string line = Trim(raw.substr(0, raw.find('#')));
        if (line.empty()) continue;
        const auto colon = line.find(':');
        const auto equals = line.find('=');
        // The keywords are tested with their trailing space and before the other forms. A row for
        // a folder called library, "library: core", has no space there and is still read as a row.
        if (line.rfind("library ", 0) == 0) {
            const auto words = detail::Words(line.substr(0, colon == std::string::npos ? line.size() : colon));
            if (colon == std::string::npos || words.size() != 2) {
                error(number, "write \"library NAME: FOLDERS\"");
                continue;
            }
            const auto folders = detail::Words(line.substr(colon + 1));
            // Several lines for the same library add up, since insert keeps the folders already
            // listed.
            map.libraries[words[1]].insert(folders.begin(), folders.end());
            library_lists.push_back({number, folders});
        } else if (line.rfind("except ", 0) == 0 || line.rfind("unchecked ", 0) == 0) {
            const std::string reason = colon == std::string::npos ? "" : Trim(line.substr(colon + 1));
            if (reason.empty()) {
                error(number, "an exception or unchecked folder needs its reason after a colon");
                continue;
            }
            const auto words = detail::Words(line.substr(0, colon));
            // words[0] exists in any case: the line begins with the keyword and a space, so the
            // colon can only come after the keyword.
            if (words[0] == "unchecked" && words.size() == 2) {
                map.unchecked.insert(words[1]);
            } else if (words[0] == "except" && words.size() == 4 && words[2] == "->") {
                map.exceptions.push_back({words[1], words[3], reason, number});
            } else {
                error(number, "write \"except FROM -> TO: why\" or \"unchecked FOLDER: why\"");
            }
        } else if (equals != std::string::npos && (colon == std::string::npos || equals < colon)) {
            // A name definition needs its '=' before any colon; with the colon first, the line is
            // taken as a row.
            const auto name_words = detail::Words(line.substr(0, equals));
            if (name_words.size() != 1) {
                error(number, "a name is one word before the '='");
                continue;
            }
            // A name defined twice keeps only its last list.
            groups[name_words[0]] = {number, detail::Words(line.substr(equals + 1))};
        } else if (colon != std::string::npos) {
            const auto folder = detail::Words(line.substr(0, colon));
            if (folder.size() != 1) {
                error(number, "a row is one folder, a colon and what it may include");
                continue;
            }
            // Nothing after the colon is fine: such a folder may include only its own files.
            rows.push_back({number, {folder[0], detail::Words(line.substr(colon + 1))}});
        } else {
            error(number, "not a row, a name, an exception, a library or an unchecked folder");
        }
    }
    for (const auto& [number, row] : rows) {
        const auto& [folder, listed] = row;
        // A second row is reported, yet its folders are still added to the first one's.
        if (map.uses.count(folder)) error(number, folder + " has a row already");
        // The brackets create the entry even if the list is empty, and the checks below take an
        // entry as proof that the folder has a row.
        auto& uses = map.uses[folder];
        for (const auto& word : listed) {
            // Replaces a name by its folders, one level deep: with "base = core util", the row
            // "ui: base" allows core and util. A name inside another name's list is not expanded.
            // If a word is both a name and a folder, the name wins.
            if (auto group = groups.find(word); group != groups.end())
                uses.insert(group->second.second.begin(), group->second.second.end());
            else
                uses.insert(word);
        }
    }
    // Every name in a list and an exception must be a folder with a row of its own.
    for (const auto& [number, row] : rows)
        for (const auto& word : row.second)
            if (!groups.count(word) && !map.uses.count(word)) error(number, word + " is neither a folder with a row nor a name");
    // Runs over the definitions themselves, so a bad folder is reported at the line of the name,
    // even if no row uses that name.
    for (const auto& [group, listed] : groups)
        for (const auto& folder : listed.second)
            if (!map.uses.count(folder)) error(listed.first, "the name " + group + " lists " + folder + ", which has no row");
    for (const auto& e : map.exceptions)
        for (const auto& end : {e.from, e.to})
            if (!map.uses.count(end)) error(e.line, end + " has no row");
    // Libraries are checked from the separate list because the merged sets in the map no longer
    // know their lines.
    for (const auto& [number, folders] : library_lists)
        for (const auto& folder : folders)
            if (!map.uses.count(folder)) error(number, folder + " has no row");
    return map;
}

// "ui/menu/a.cpp" gives "ui/menu"; a file directly in the source root gives an empty string.
inline std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

// Where a quoted include points, from the source root: a bare name is a neighbour of the file,
// a path with ".." is taken from the file's folder, any other path from the root.
inline std::string Resolve(const std::string& file, const std::string& included) {
    // For "ui/menu/a.cpp", the include "b.h" becomes "ui/menu/b.h".
    if (included.find('/') == std::string::npos) return FolderOf(file) + "/" + included;
    if (included.find("..") == std::string::npos) return included;
    // "../core/x.h" from "ui/menu/a.cpp" becomes "ui/core/x.h". This is text work only, so the
    // target need not exist.
    return (std::filesystem::path(FolderOf(file)) / included).lexically_normal().generic_string();
}

// Every problem of the files against the map, one line each: "FILE:LINE: why".
inline std::vector<std::string> Check(const Map& map, const std::vector<SourceFile>& files) {
    std::vector<std::string> problems;
    // One flag per exception, set by the lambda below and read after the last file to find
    // exceptions that nothing needs.
    std::vector<bool> used(map.exceptions.size(), false);
    // Needs a from that has a row, since at() throws otherwise; the loop over the files makes sure
    // of that. The row is asked before the exceptions, so an exception is marked only if an
    // include really depends on it. Of two equal exceptions only the first is marked.
    auto allowed = [&](const std::string& from, const std::string& to) {
        if (from == to || map.uses.at(from).count(to)) return true;
        for (size_t i = 0; i < map.exceptions.size(); ++i) {
            if (map.exceptions[i].from == from && map.exceptions[i].to == to) {
                used[i] = true;
                return true;
            }
        }
        return false;
    };
    for (const auto& file : files) {
        const std::string from = FolderOf(file.path);
        // Folders are matched in full, so a row for "ui" does not cover "ui/menu". The file gets
        // this one message and its includes are passed over, as there is no row to judge them by.
        if (!map.uses.count(from)) {
            problems.push_back(file.path + ": its folder " + (from.empty() ? "(the source root)" : from) +
                               " is not on the map (" + map.name + ")");
            continue;
        }
        std::istringstream in(file.text);
        int number = 0;
        // Plain line by line reading without a preprocessor, so an include in an inactive #if
        // block counts as well.
        for (std::string line; std::getline(in, line);) {
            ++number;
            std::string_view rest = line;
            // On a blank rest find_first_not_of returns npos, and min cuts that down to the
            // length, because remove_prefix must not go past the end.
            auto skip = [&rest] { rest.remove_prefix(std::min(rest.find_first_not_of(" \t"), rest.size())); };
            skip();
            if (!rest.starts_with('#')) continue;
            rest.remove_prefix(1);
            skip();
            if (!rest.starts_with("include")) continue;
            // 7 is the length of "include". Blanks are allowed before and after the '#' and after
            // the word.
            rest.remove_prefix(7);
            skip();
            if (rest.starts_with('<')) {
                // "<gtest/gtest.h>" gives "gtest/gtest.h": the text starts after the '<', and its
                // length is the position of the '>' less one.
                const std::string system(rest.substr(1, rest.find('>') - 1));
                for (const auto& [library, folders] : map.libraries) {
                    // The library name is a prefix, so "gtest" covers "gtest/gtest.h" and anything
                    // else that begins with it. A header that matches no library is free for all
                    // folders.
                    if (system.rfind(library, 0) != 0 || folders.count(from)) continue;
                    // Within this loop the string hides the lambda of the same name.
                    std::string allowed;
                    for (const auto& folder : folders) allowed += (allowed.empty() ? "" : ", ") + folder;
                    problems.push_back(file.path + ":" + std::to_string(number) + ": includes <" + system +
                                       ">: only " + allowed + " include " + library + " (" + map.name + ")");
                }
                // Angle includes are held only against the library lists, never against the rows.
                continue;
            }
            if (!rest.starts_with('"')) continue;
            const auto close = rest.find('"', 1);
            if (close == std::string_view::npos) continue;
            const std::string included(rest.substr(1, close - 1));
            const std::string to = FolderOf(Resolve(file.path, included));
            const std::string where = file.path + ":" + std::to_string(number) + ": includes \"" + included + "\": ";
            // A target folder without a row gets its own message, and allowed is then not asked,
            // so no exception is marked for it.
            if (!map.uses.count(to))
                problems.push_back(where + "the folder " + to + " is not on the map (" + map.name + ")");
            else if (!allowed(from, to))
                problems.push_back(where + from + " -> " + to + " is not on the map (" + map.name + ")");
        }
    }
    // Runs after all files, since only then is it known which exceptions were used. The list must
    // therefore hold the whole tree: with only some of the files, exceptions that are still needed
    // would be reported.
    for (size_t i = 0; i < map.exceptions.size(); ++i) {
        const auto& e = map.exceptions[i];
        const std::string where = map.name + ":" + std::to_string(e.line) + ": the exception " + e.from + " -> " + e.to;
        // Tested before the flag: an exception the row already covers is never marked, and would
        // otherwise be reported as used by no include.
        if (map.uses.count(e.from) && map.uses.at(e.from).count(e.to))
            problems.push_back(where + " is allowed by its row already");
        else if (!used[i])
            problems.push_back(where + " is used by no include any more: take it off the map");
    }
    return problems;
}

// The C and C++ files under root, outside hidden and unchecked top-level folders.
inline std::vector<SourceFile> ReadTree(const std::filesystem::path& root, const Map& map) {
    namespace fs = std::filesystem;
    // Compared with the dot and in exact case, so a file ending in ".H" is not read.
    static const std::set<std::string> kCode = {".h", ".hpp", ".c", ".cc", ".cpp", ".inc"};
    std::vector<SourceFile> files;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const std::string relative = it->path().lexically_relative(root).generic_string();
        const std::string name = it->path().filename().string();
        if (it->is_directory()) {
            // Stops the iterator from entering the folder, and must be called before the loop
            // steps on. Hidden folders are skipped at any depth, unchecked ones only directly
            // under the root, so "ui/docs" is still read if "docs" is unchecked.
            if (name.starts_with('.') || (it.depth() == 0 && map.unchecked.count(name))) it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file() || !kCode.count(it->path().extension().string())) continue;
        std::ifstream in(it->path(), std::ios::binary);
        std::ostringstream text;
        // An empty file puts the string stream into a failed state, but str() still gives the
        // empty text.
        text << in.rdbuf();
        files.push_back({relative, text.str()});
    }
    // The directory iterator promises no order; sorting by path gives the same order of messages
    // on each machine.
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
    return files;
}

}  // namespace folder_map
