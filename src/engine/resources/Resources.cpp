/*
 * Resolves a kind and a path to one shared object, through a table of loaders per C++ type and a
 * cache keyed by type and normalized path. A single load tries the cache, then each root with each
 * extension; a folder load first gathers the winning file for each path, then loads them. Both end
 * in LoadFile, which runs the loader and fills the cache. Roots and cache live in the resettable
 * State, the loader table in a plain static. Resources are held as shared_ptr<void>, so the type
 * index must match the real type for the casts in the templates to hold.
 */
#include "engine/resources/Resources.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <unordered_map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/WavCodec.h"
#include "engine/core/Statics.h"
#include "engine/resources/Font.h"
#include "engine/resources/InstallLayout.h"
#include "engine/resources/PngHeader.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/TextAsset.h"

namespace Engine {
namespace fs = std::filesystem;
namespace {

// How one type is loaded: its extensions, in order of preference, and the loader with its result
// type erased.
struct Kind {
  std::vector<std::string> extensions;
  Resources::Loader<void> load;
};

std::string StripBom(std::string text) {
  // The three bytes are the UTF-8 byte order mark; rfind at position 0 tests only the start of the
  // text.
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  return text;
}

std::map<std::type_index, Kind> BuiltInKinds() {
  std::map<std::type_index, Kind> kinds;
  kinds[typeid(TextAsset)] = {{".txt", ".json", ".csv", ".xml"}, [](const ResourceFile& f) {
                                return std::make_shared<TextAsset>(f.name, StripBom(f.ReadBytes()));
                              }};
  kinds[typeid(AudioClip)] = {{".wav"}, [](const ResourceFile& f) {
                                return std::make_shared<AudioClip>(WavCodec::Decode(f.ReadBytes(), f.name));
                              }};
  kinds[typeid(Sprite)] = {{".png"}, [](const ResourceFile& f) {
                             auto header = PngHeader::Read(f.ReadBytes(), f.path);
                             return std::make_shared<Sprite>(f.name, f.file, header.width, header.height);
                           }};
  kinds[typeid(Font)] = {{".ttf", ".otf"},
                         [](const ResourceFile& f) { return std::make_shared<Font>(f.name, f.file); }};
  return kinds;
}

// The kind is part of the key, so a text and a sprite can share the path "a/b" without clashing.
struct CacheKey {
  std::type_index kind;
  std::string path;
  bool operator==(const CacheKey&) const = default;
};
struct CacheKeyHash {
  std::size_t operator()(const CacheKey& k) const { return k.kind.hash_code() ^ std::hash<std::string>{}(k.path); }
};

// A fresh State works out the default roots again, so roots given to SetRoots last only until the
// next reset.
struct State {
  std::vector<fs::path> roots = Resources::DefaultRoots();
  std::unordered_map<CacheKey, std::shared_ptr<void>, CacheKeyHash> cache;
};

// Built on first use and kept outside State, which is why registered loaders outlive a reset.
std::map<std::type_index, Kind>& Kinds() {
  static std::map<std::type_index, Kind> kinds = BuiltInKinds();
  return kinds;
}

State& S() { return Statics::Resettable<State>(); }

// An unregistered type is a mistake in the program, not in the data, hence logic_error rather than
// ResourceError.
const Kind& KindOf(std::type_index kind) {
  auto it = Kinds().find(kind);
  if (it == Kinds().end()) throw std::logic_error(std::string("No resource loader for ") + kind.name());
  return it->second;
}

// "a//b/" -> "a/b"
std::string Normalize(const std::string& path) {
  // Leading slashes go too: "/a//b/" becomes "a/b" and "//" becomes empty. Spellings of one path
  // thus share one cache entry, and joining it to a root stays under that root's name instead of
  // replacing it.
  std::string out;
  for (char c : path) {
    if (c == '/' && (out.empty() || out.back() == '/')) continue;
    out.push_back(c);
  }
  while (!out.empty() && out.back() == '/') out.pop_back();
  return out;
}

std::string NameOf(const std::string& path) {
  auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool IsFile(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

// The path must already be normalized, since it becomes the cache key. The cache is checked here
// as well because LoadAllErased comes straight to this function.
std::shared_ptr<void> LoadFile(std::type_index kind, const Kind& k, const std::string& path, const fs::path& file) {
  auto& cache = S().cache;
  CacheKey key{kind, path};
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  std::shared_ptr<void> loaded;
  try {
    // Whatever standard exception the loader throws leaves as a ResourceError that names both path
    // and file.
    loaded = k.load(ResourceFile{path, NameOf(path), file});
  } catch (const std::exception& e) {
    throw ResourceError("Cannot load resource <" + path + "> from " + file.string() + ": " + e.what());
  }
  // A null result is not cached, so the next load runs the loader again.
  if (loaded) cache.emplace(key, loaded);
  return loaded;
}

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

}  // namespace

std::vector<fs::path> Resources::DefaultRoots() {
  std::vector<fs::path> roots;
  // A non-empty list replaces the other defaults entirely. Empty items are skipped: "a::b" gives a
  // and b, while ":" alone gives nothing and falls through to the defaults below.
  if (const char* list = std::getenv("TARNVALE_ASSETS"); list && *list) {
    std::string all(list);
    std::size_t start = 0;
    while (start <= all.size()) {
      auto end = all.find(':', start);
      if (end == std::string::npos) end = all.size();
      if (end > start) roots.emplace_back(all.substr(start, end - start));
      start = end + 1;
    }
    if (!roots.empty()) return roots;
  }
#ifdef TARNVALE_INSTALLED_DATA_DIR
  // An installed program finds its resources beside itself, never in the tree it was
  // built from, which may be gone (or someone else's) where it runs.
  if (auto exe = InstallLayout::Executable())
    if (auto installed = InstallLayout::AssetRoots(*exe, TARNVALE_INSTALLED_DATA_DIR)) return *installed;
#endif
#ifdef TARNVALE_DEFAULT_ASSET_ROOT
  roots.emplace_back(TARNVALE_DEFAULT_ASSET_ROOT);
#else
  roots.emplace_back("assets");
#endif
  // Placeholders made at build time come after the committed assets, so a real file
  // dropped into assets/ (the toy's own signal clips) takes precedence.
#ifdef TARNVALE_GENERATED_ASSETS_DIR
  roots.emplace_back(TARNVALE_GENERATED_ASSETS_DIR);
#endif
  return roots;
}

void Resources::SetRoots(std::vector<fs::path> roots) {
  S().roots = std::move(roots);
  // Cached objects came from the old roots and could hide what the new ones hold; primed ones are
  // dropped too.
  S().cache.clear();
}

const std::vector<fs::path>& Resources::Roots() { return S().roots; }

std::vector<fs::path> Resources::MissingRoots() {
  std::vector<fs::path> missing;
  for (const auto& root : S().roots) {
    std::error_code ec;
    if (!fs::is_directory(root, ec)) missing.push_back(root);
  }
  return missing;
}

void Resources::ClearCache() { S().cache.clear(); }

std::vector<std::pair<std::string, std::shared_ptr<void>>> Resources::CachedErased(std::type_index kind) {
  std::vector<std::pair<std::string, std::shared_ptr<void>>> out;
  for (const auto& [key, resource] : S().cache)
    if (key.kind == kind) out.emplace_back(key.path, resource);
  // The cache is unordered, so the path order has to be made here.
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return out;
}

void Resources::PrimeErased(std::type_index kind, const std::string& path, std::shared_ptr<void> resource) {
  const std::string normalized = Normalize(path);
  // Neither an empty path nor a null resource is stored, in keeping with what the loads accept and
  // cache.
  if (normalized.empty() || !resource) return;
  S().cache.insert_or_assign(CacheKey{kind, normalized}, std::move(resource));
}

void Resources::RegisterErased(std::type_index kind, std::vector<std::string> extensions, ErasedLoader load) {
  Kinds()[kind] = Kind{std::move(extensions), std::move(load)};
  // Objects made by the previous loader must not be handed out for the new one; other kinds keep
  // theirs.
  std::erase_if(S().cache, [&](const auto& entry) { return entry.first.kind == kind; });
}

std::shared_ptr<void> Resources::LoadErased(std::type_index kind, const std::string& rawPath) {
  // Looked up before the path is checked, so an unregistered kind throws even for an empty path.
  const Kind& k = KindOf(kind);
  std::string path = Normalize(rawPath);
  if (path.empty()) return nullptr;
  if (auto it = S().cache.find(CacheKey{kind, path}); it != S().cache.end()) return it->second;
  // Roots are the outer loop: "x.json" in the first root beats "x.txt" in the second, although
  // .txt is the preferred extension. The extension is appended, not replaced, so "a.b" looks for
  // "a.b.txt".
  for (const auto& root : S().roots)
    for (const auto& ext : k.extensions)
      if (fs::path file = root / (path + ext); IsFile(file)) return LoadFile(kind, k, path, file);
  return nullptr;
}

std::vector<std::shared_ptr<void>> Resources::LoadAllErased(std::type_index kind, const std::string& rawFolder) {
  const Kind& k = KindOf(kind);
  std::string folder = Normalize(rawFolder);
  // Resource path -> file; the first root (and the first extension) to offer a path keeps it.
  std::map<std::string, fs::path> found;
  for (const auto& root : S().roots) {
    // An empty folder name means the whole root.
    fs::path dir = folder.empty() ? root : root / folder;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) continue;
    std::map<std::string, std::pair<std::size_t, fs::path>> here;  // path -> (extension rank, file)
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
      if (!it->is_regular_file(ec)) continue;
      std::string ext = Lower(it->path().extension().string());
      // The rank is the extension's place in the kind's list; one that is not listed gives the
      // list's size and is skipped.
      auto rank = std::find(k.extensions.begin(), k.extensions.end(), ext) - k.extensions.begin();
      if (static_cast<std::size_t>(rank) == k.extensions.size()) continue;
      // Relative to the root, not to the folder, so the path is the same cache key that a single
      // load would use.
      fs::path relative = it->path().lexically_relative(root);
      relative.replace_extension();
      std::string path = relative.generic_string();
      auto [pos, inserted] = here.try_emplace(path, static_cast<std::size_t>(rank), it->path());
      // The directory walk has no fixed order, so a better rank replaces an earlier find: "x.txt"
      // (0) wins over "x.json" (1) whichever comes first.
      if (!inserted && static_cast<std::size_t>(rank) < pos->second.first)
        pos->second = {static_cast<std::size_t>(rank), it->path()};
    }
    // try_emplace leaves a path alone if an earlier root already supplied it.
    for (auto& [path, entry] : here) found.try_emplace(path, entry.second);
  }
  std::vector<std::shared_ptr<void>> out;
  for (const auto& [path, file] : found)
    if (auto loaded = LoadFile(kind, k, path, file)) out.push_back(std::move(loaded));
  return out;
}

}  // namespace Engine
