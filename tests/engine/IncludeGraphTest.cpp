// The engine's folders are layers: none includes a folder that includes it
// back, directly or through others, and the engine includes nothing of the app
// or the game. A folder counts with everything below it (scene/routine is scene).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Edge = std::pair<std::string, std::string>;  // folder that includes, folder included

// Cycles that work in flight is removing, left out of the graph until it
// lands; delete an entry once its edge is gone. None today.
const std::set<Edge> kAllowedForNow = {};

// The layers of engine/README.md, lowest first: a folder includes only
// folders of a lower layer. desktop/ puts the platform set together from
// every folder below it; nothing in the engine includes it.
const std::map<std::string, int> kLayers = {
    {"core", 1},  {"storage", 2},  {"render", 2}, {"net", 2},     {"assets", 3}, {"scene", 4},
    {"audio", 5}, {"platform", 5}, {"ui", 6},     {"desktop", 6}, {"tween", 7},
};

struct SourceFile {
    std::string path;  // below engine/: "scene/World.h"
    std::string text;
};

struct IncludeLine {
    std::string file;  // below engine/
    int line = 0;
    std::string target;  // as written
    bool quoted = true;

    std::string Where() const { return "engine/" + file + ":" + std::to_string(line) + " includes " + target; }
};

std::vector<IncludeLine> IncludesOf(const SourceFile& f) {
    static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<IncludeLine> out;
    std::istringstream in(f.text);
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        std::smatch m;
        if (std::regex_search(text, m, include)) out.push_back({f.path, line, m[2].str(), m[1].str() == "\""});
    }
    return out;
}

std::string TopFolder(const std::string& path) { return path.substr(0, path.find('/')); }

// from -> to -> the first include line that makes the edge.
using FolderGraph = std::map<std::string, std::map<std::string, IncludeLine>>;

FolderGraph BuildGraph(const std::vector<SourceFile>& files, const std::set<Edge>& allowed) {
    const std::string prefix = "engine/";
    FolderGraph graph;
    for (const SourceFile& f : files) {
        for (const IncludeLine& inc : IncludesOf(f)) {
            if (!inc.quoted || !inc.target.starts_with(prefix)) continue;
            Edge edge{TopFolder(f.path), TopFolder(inc.target.substr(prefix.size()))};
            if (edge.first != edge.second && !allowed.contains(edge)) graph[edge.first].try_emplace(edge.second, inc);
        }
    }
    return graph;
}

// The folders from `from` to `to` along the graph, both ends included.
std::optional<std::vector<std::string>> PathBetween(const FolderGraph& graph, const std::string& from,
                                                    const std::string& to) {
    std::map<std::string, std::string> cameFrom{{from, ""}};
    std::vector<std::string> frontier{from};
    while (!frontier.empty()) {
        std::vector<std::string> next;
        for (const std::string& node : frontier) {
            if (node == to) {
                std::vector<std::string> path;
                for (std::string at = to; !at.empty(); at = cameFrom[at]) path.insert(path.begin(), at);
                return path;
            }
            auto out = graph.find(node);
            if (out == graph.end()) continue;
            for (const auto& [target, inc] : out->second)
                if (cameFrom.try_emplace(target, node).second) next.push_back(target);
        }
        frontier = std::move(next);
    }
    return std::nullopt;
}

// Each cycle once: "a -> b -> a", then the include line behind each step.
std::vector<std::string> Cycles(const FolderGraph& graph) {
    std::set<std::set<std::string>> seen;
    std::vector<std::string> out;
    for (const auto& [from, targets] : graph) {
        for (const auto& [to, inc] : targets) {
            auto back = PathBetween(graph, to, from);
            if (!back) continue;
            std::vector<std::string> cycle{from};
            cycle.insert(cycle.end(), back->begin(), back->end());
            if (!seen.insert({cycle.begin(), cycle.end()}).second) continue;
            std::string text = cycle[0];
            for (std::size_t i = 1; i < cycle.size(); ++i) text += " -> " + cycle[i];
            for (std::size_t i = 0; i + 1 < cycle.size(); ++i)
                text += "\n  " + graph.at(cycle[i]).at(cycle[i + 1]).Where();
            out.push_back(text);
        }
    }
    return out;
}

// The first include line of each edge that does not go down the layers, and
// of each edge whose folder the layers do not place.
std::vector<std::string> LayerBreaks(const FolderGraph& graph, const std::map<std::string, int>& layers) {
    std::vector<std::string> out;
    for (const auto& [from, targets] : graph) {
        for (const auto& [to, inc] : targets) {
            auto a = layers.find(from);
            auto b = layers.find(to);
            if (a == layers.end() || b == layers.end())
                out.push_back(inc.Where() + ": " + (a == layers.end() ? from : to) + " has no layer");
            else if (a->second <= b->second)
                out.push_back(inc.Where() + ": " + from + " (layer " + std::to_string(a->second) + ") is not above " +
                              to + " (layer " + std::to_string(b->second) + ")");
        }
    }
    return out;
}

// Include lines that reach outside the engine: a quoted path not under
// engine/ (the app, the game, or one relative to the file, which the graph
// could not place), or a bracketed path into a folder of the repository.
std::vector<std::string> OutsideIncludes(const std::vector<SourceFile>& files,
                                         const std::set<std::string>& repoFolders) {
    std::vector<std::string> out;
    for (const SourceFile& f : files) {
        for (const IncludeLine& inc : IncludesOf(f)) {
            const bool outside = inc.quoted ? !inc.target.starts_with("engine/")
                                            : inc.target.find('/') != std::string::npos &&
                                                  repoFolders.contains(TopFolder(inc.target));
            if (outside) out.push_back(inc.Where());
        }
    }
    return out;
}

std::vector<SourceFile> EngineSources() {
    const fs::path root = fs::path(SPIDER_SOURCE_DIR) / "engine";
    std::vector<SourceFile> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp" && ext != ".inl")) continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        files.push_back({fs::relative(entry.path(), root).generic_string(), text.str()});
    }
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
    return files;
}

// Every folder at the top of the repository but engine/ itself.
std::set<std::string> RepoFolders() {
    std::set<std::string> folders;
    for (const auto& entry : fs::directory_iterator(SPIDER_SOURCE_DIR)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_directory() && name != "engine" && !name.starts_with(".")) folders.insert(name);
    }
    return folders;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    return text;
}

TEST(IncludeGraph, NoEngineFolderIncludesOneThatIncludesItBack) {
    const auto files = EngineSources();
    const FolderGraph graph = BuildGraph(files, kAllowedForNow);
    ASSERT_TRUE(graph.contains("ui") && graph.at("ui").contains("scene")) << "the engine's include lines were read";
    EXPECT_EQ(Joined(Cycles(graph)), "");
}

TEST(IncludeGraph, EachEngineFolderIncludesOnlyLowerLayers) {
    const FolderGraph graph = BuildGraph(EngineSources(), kAllowedForNow);
    ASSERT_TRUE(graph.contains("desktop") && graph.at("desktop").contains("platform")) << "desktop/ was read";
    EXPECT_EQ(Joined(LayerBreaks(graph, kLayers)), "");
}

TEST(IncludeGraph, IncludesThatBreakTheLayersAreNamed) {
    const std::map<std::string, int> layers = {{"a", 1}, {"b", 2}, {"c", 2}};
    struct Case {
        const char* what;
        std::vector<SourceFile> files;
        std::vector<std::string> breaks;
    };
    const Case cases[] = {
        {"down", {{"b/Y.h", "#include \"engine/a/X.h\""}, {"c/sub/Z.cpp", "#include \"engine/a/X.h\""}}, {}},
        {"up",
         {{"a/X.cpp", "#include \"engine/b/Y.h\""}},
         {"engine/a/X.cpp:1 includes engine/b/Y.h: a (layer 1) is not above b (layer 2)"}},
        {"sideways",
         {{"b/Y.h", "\n#include \"engine/c/sub/Z.h\""}},
         {"engine/b/Y.h:2 includes engine/c/sub/Z.h: b (layer 2) is not above c (layer 2)"}},
        {"unplaced", {{"d/W.h", "#include \"engine/a/X.h\""}, {"b/Y.h", "#include \"engine/e/V.h\""}},
         {"engine/b/Y.h:1 includes engine/e/V.h: e has no layer",
          "engine/d/W.h:1 includes engine/a/X.h: d has no layer"}},
    };
    for (const Case& c : cases) EXPECT_EQ(LayerBreaks(BuildGraph(c.files, {}), layers), c.breaks) << c.what;
}

TEST(IncludeGraph, EngineIncludesNothingOfTheAppOrTheGame) {
    ASSERT_TRUE(RepoFolders().contains("app"));
    EXPECT_EQ(Joined(OutsideIncludes(EngineSources(), RepoFolders())), "");
}

TEST(IncludeGraph, CyclesAreFoundThroughAnyNumberOfFoldersAndNamed) {
    struct Case {
        const char* what;
        std::vector<SourceFile> files;
        std::set<Edge> allowed;
        std::vector<std::string> cycles;
    };
    const Case cases[] = {
        {"two folders",
         {{"a/X.h", "#pragma once\n#include \"engine/b/Y.h\"\n"}, {"b/Y.cpp", "#include \"engine/a/X.h\"\n"}},
         {},
         {"a -> b -> a\n  engine/a/X.h:2 includes engine/b/Y.h\n  engine/b/Y.cpp:1 includes engine/a/X.h"}},
        {"through a third",
         {{"a/X.h", "#include \"engine/b/Y.h\""},
          {"b/Y.h", "#include \"engine/c/Z.h\""},
          {"c/Z.cpp", "  #  include \"engine/a/X.h\""}},
         {},
         {"a -> b -> c -> a\n  engine/a/X.h:1 includes engine/b/Y.h\n  engine/b/Y.h:1 includes engine/c/Z.h\n"
          "  engine/c/Z.cpp:1 includes engine/a/X.h"}},
        {"a subfolder counts as its top folder",
         {{"a/sub/X.h", "#include \"engine/a/W.h\"\n#include \"engine/b/Y.h\""},
          {"b/Y.cpp", "#include \"engine/a/sub/X.h\""}},
         {},
         {"a -> b -> a\n  engine/a/sub/X.h:2 includes engine/b/Y.h\n  engine/b/Y.cpp:1 includes engine/a/sub/X.h"}},
        {"one way only",
         {{"a/X.h", "#include \"engine/b/Y.h\""}, {"b/Y.h", "#include \"engine/c/Z.h\""}, {"a/W.h", "#include \"engine/c/Z.h\""}},
         {},
         {}},
        {"commented-out include",
         {{"a/X.h", "#include \"engine/b/Y.h\""}, {"b/Y.h", "// #include \"engine/a/X.h\""}},
         {},
         {}},
        {"allowed edge",
         {{"a/X.h", "#include \"engine/b/Y.h\""}, {"b/Y.h", "#include \"engine/a/X.h\""}},
         {{"b", "a"}},
         {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Cycles(BuildGraph(c.files, c.allowed)), c.cycles) << c.what;
}

TEST(IncludeGraph, IncludesOutsideTheEngineAreNamed) {
    const std::vector<SourceFile> files = {
        {"ui/X.h", "#include \"engine/core/Log.h\"\n#include \"app/App.h\"\n#include <SDL.h>\n"},
        {"ui/Y.cpp", "#include \"Y.h\"\n#include <framework/Thing.h>\n#include <curl/curl.h>\n"},
    };
    const std::vector<std::string> want = {
        "engine/ui/X.h:2 includes app/App.h",
        "engine/ui/Y.cpp:1 includes Y.h",
        "engine/ui/Y.cpp:2 includes framework/Thing.h",
    };
    EXPECT_EQ(OutsideIncludes(files, {"app", "framework", "tests"}), want);
}

}  // namespace
