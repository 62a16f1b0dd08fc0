/*
 * Registers a SQLite VFS in front of the default one, and counts, refuses or copies ahead of the
 * writes, truncations and syncs of chosen files. SQLite's calls arrive at a `File`, which passes
 * them on to the file of the layer below that lies behind it in the same memory. On the way,
 * `troubleFor` looks up the disk that watches the file by its name, so a change of settings also
 * reaches connections that are already open. The first `FaultyDisk` installs the layer, which then
 * stays for the life of the process, while the disks come and go in `troubles`.
 */
#include "tests/support/faulty_disk.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <new>
#include <stdexcept>
#include <utility>

#include "tests/support/temporary_folder.h"

namespace test {

namespace fs = std::filesystem;

// `failingFrom` at 0 means that nothing is refused. `hasFailed` and `copies` outlast `mend`, so a
// test can read them afterwards.
struct FaultyDisk::Trouble {
    std::vector<std::string> databases;
    int failingFrom = 0;
    bool failsOnce = false;
    int code = SQLITE_OK;
    int systemError = 0;
    // Moves on only while `failingFrom` is set or `isCopying` is true.
    int count = 0;
    bool hasFailed = false;
    bool isCopying = false;
    int indexRefusal = SQLITE_OK;
    TemporaryFolder folder;
    // Not reset when `copies` is cleared, so a new series does not write into the folders of an
    // earlier one.
    int copiesMade = 0;
    std::vector<std::string> copies;
};

namespace {

// The index beside the log is not among them: SQLite reaches it through `xShmMap` on the
// database's own file, not by opening it through the layer.
constexpr std::array kWatchedSuffixes{"", "-wal", "-journal"};

/// What SQLite allocates for a file of this layer: this, followed by the file of the layer below.
struct File {
    // Must stay the first member: SQLite knows the file by a pointer to this, which `outer` casts
    // back to the whole `File`.
    sqlite3_file base;
    // Points into the same block of memory, `kInnerOffset` bytes on, so it is never freed by
    // itself.
    sqlite3_file* inner;
    std::string name;
};

// Rounds the size of `File` up to the strictest alignment, since any kind of file may follow. With
// an alignment of 16, a size of 50 gives 65 / 16 * 16 = 64, and a size of 48 stays 48.
constexpr std::size_t kInnerOffset =
    (sizeof(File) + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) * alignof(std::max_align_t);

// Null until the layer is installed, which is how `installLayer` knows that it has already run.
sqlite3_vfs* below = nullptr;
// SQLite keeps a pointer to this once it is registered, so it has to live as long as the process.
sqlite3_vfs layer;
// Indexed by `iVersion`, from 1 to 3; slot 0 is not used.
std::array<sqlite3_io_methods, 4> methods;
/// The troubles of the faulty disks that stand, each for files of its own.
std::vector<FaultyDisk::Trouble*> troubles;
/// The files of the watched database that are open, through which it is copied without a descriptor of its own: closing
/// one would release the locks that SQLite holds on the file.
std::vector<File*> openFiles;

File& outer(sqlite3_file* file) {
    return *reinterpret_cast<File*>(file);
}

sqlite3_file* inner(sqlite3_file* file) {
    return outer(file).inner;
}

// Compares whole paths: a disk for "/d/a.sqlite" watches "/d/a.sqlite-wal" but not
// "/d/a.sqlite-shm". The names must therefore have the form in which SQLite opens them, which the
// constructor of `FaultyDisk` sees to.
bool watches(const FaultyDisk::Trouble& trouble, const std::string& name) {
    return std::ranges::any_of(trouble.databases, [&](const std::string& database) {
        return std::ranges::any_of(kWatchedSuffixes, [&](const char* suffix) { return name == database + suffix; });
    });
}

/// The trouble of the disk that watches the file, or nothing.
FaultyDisk::Trouble* troubleOf(const File& file) {
    // The first match will do, because the constructor refuses a path that another disk already
    // watches.
    const auto found = std::ranges::find_if(
        troubles, [&](const FaultyDisk::Trouble* trouble) { return watches(*trouble, file.name); });
    return found == troubles.end() ? nullptr : *found;
}

// Reads through a handle that is already open, and from the path only when there is none. A file
// that does not exist counts as empty.
std::string contentsOf(const std::string& path) {
    const auto open = std::ranges::find(openFiles, path, &File::name);
    if (open == openFiles.end()) return fs::exists(path) ? readFile(path) : std::string();
    sqlite3_int64 size = 0;
    (*open)->inner->pMethods->xFileSize((*open)->inner, &size);
    std::string contents(static_cast<std::size_t>(size), '\0');
    (*open)->inner->pMethods->xRead((*open)->inner, contents.data(), static_cast<int>(size), 0);
    return contents;
}

// The number goes up before it is used, so the first copy of "/d/a.sqlite" is "1/a.sqlite" in the
// trouble's folder, with its log or journal beside it.
void copyDatabases(FaultyDisk::Trouble& trouble) {
    const std::string folder = trouble.folder.path(std::to_string(++trouble.copiesMade));
    for (const std::string& database : trouble.databases) {
        const std::string copy = folder + '/' + fs::path(database).filename().string();
        for (const std::string suffix : kWatchedSuffixes) {
            const std::string contents = contentsOf(database + suffix);
            // A file that is missing or empty gets no copy, so the copy does not gain a journal
            // that the original lacked.
            if (!contents.empty()) writeFile(copy + suffix, contents);
        }
    }
    // Listed even if the first database had no contents yet; the path then names no file.
    trouble.copies.push_back(folder + '/' + fs::path(trouble.databases.front()).filename().string());
}

/// The result for a write or sync that the trouble stops, or SQLITE_OK for one to let through.
int troubleFor(sqlite3_file* file, bool writes) {
    FaultyDisk::Trouble* trouble = troubleOf(outer(file));
    // Calls that come while nothing is refused or copied are not counted. A refused index does not
    // start the count either.
    if (!trouble || (!trouble->failingFrom && !trouble->isCopying)) return SQLITE_OK;
    // Counted before it is compared, so `failFrom(1, ...)` stops the very first call.
    ++trouble->count;
    // With `failingFrom` at 3, calls 1 and 2 pass. Then `failsOnce` stops call 3 alone, and
    // without it calls 3, 4, 5 and so on are stopped.
    if (trouble->failingFrom &&
        (trouble->failsOnce ? trouble->count == trouble->failingFrom : trouble->count >= trouble->failingFrom)) {
        trouble->hasFailed = true;
        // For SQLite to find where it asks the system why the call failed.
        if (trouble->systemError) errno = trouble->systemError;
        // Leaves before the copying: a refused call changes nothing on the disk and adds no copy.
        return trouble->code;
    }
    // Runs before the caller passes the write on, so the copy shows the files without it. Syncs
    // are counted but not copied, as they leave the contents as they are.
    if (writes && trouble->isCopying) copyDatabases(*trouble);
    return SQLITE_OK;
}

// The file leaves `openFiles` first, so that `contentsOf` cannot read through a closed handle.
// `File` is destroyed last, because `inner` still reads it; that frees the name, while the memory
// itself belongs to SQLite.
int close(sqlite3_file* file) {
    std::erase(openFiles, &outer(file));
    const int result = inner(file)->pMethods->xClose(inner(file));
    outer(file).~File();
    return result;
}

int write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    const int trouble = troubleFor(file, true);
    return trouble ? trouble : inner(file)->pMethods->xWrite(inner(file), data, amount, offset);
}

// Counts as a write, since cutting a file short changes what a kill would leave behind.
int truncate(sqlite3_file* file, sqlite3_int64 size) {
    const int trouble = troubleFor(file, true);
    return trouble ? trouble : inner(file)->pMethods->xTruncate(inner(file), size);
}

int sync(sqlite3_file* file, int flags) {
    const int trouble = troubleFor(file, false);
    return trouble ? trouble : inner(file)->pMethods->xSync(inner(file), flags);
}

// SQLite goes by `iVersion` to tell which methods it may call: the `xShm` ones from 2, `xFetch`
// and `xUnfetch` from 3. One table for each version lets a file announce just what the file below
// it can do.
void fillMethods() {
    for (int version = 1; version < static_cast<int>(methods.size()); ++version) {
        methods[version] = {
            .iVersion = version,
            .xClose = close,
            .xRead =
                [](sqlite3_file* file, void* data, int amount, sqlite3_int64 offset) {
                    return inner(file)->pMethods->xRead(inner(file), data, amount, offset);
                },
            .xWrite = write,
            .xTruncate = truncate,
            .xSync = sync,
            .xFileSize = [](sqlite3_file* file,
                            sqlite3_int64* size) { return inner(file)->pMethods->xFileSize(inner(file), size); },
            .xLock = [](sqlite3_file* file, int level) { return inner(file)->pMethods->xLock(inner(file), level); },
            .xUnlock = [](sqlite3_file* file, int level) { return inner(file)->pMethods->xUnlock(inner(file), level); },
            .xCheckReservedLock =
                [](sqlite3_file* file, int* held) {
                    return inner(file)->pMethods->xCheckReservedLock(inner(file), held);
                },
            .xFileControl =
                [](sqlite3_file* file, int operation, void* argument) {
                    return inner(file)->pMethods->xFileControl(inner(file), operation, argument);
                },
            .xSectorSize = [](sqlite3_file* file) { return inner(file)->pMethods->xSectorSize(inner(file)); },
            .xDeviceCharacteristics =
                [](sqlite3_file* file) { return inner(file)->pMethods->xDeviceCharacteristics(inner(file)); },
            .xShmMap =
                [](sqlite3_file* file, int region, int size, int extends, void volatile** memory) {
                    // Looked up at each call, so a refusal also reaches connections that are
                    // already open. It neither adds to `count` nor sets `hasFailed`.
                    const FaultyDisk::Trouble* trouble = troubleOf(outer(file));
                    if (trouble && trouble->indexRefusal) return trouble->indexRefusal;
                    return inner(file)->pMethods->xShmMap(inner(file), region, size, extends, memory);
                },
            .xShmLock = [](sqlite3_file* file, int offset, int count,
                           int flags) { return inner(file)->pMethods->xShmLock(inner(file), offset, count, flags); },
            .xShmBarrier = [](sqlite3_file* file) { inner(file)->pMethods->xShmBarrier(inner(file)); },
            .xShmUnmap = [](sqlite3_file* file,
                            int deletes) { return inner(file)->pMethods->xShmUnmap(inner(file), deletes); },
            .xFetch = [](sqlite3_file* file, sqlite3_int64 offset, int amount,
                         void** pages) { return inner(file)->pMethods->xFetch(inner(file), offset, amount, pages); },
            .xUnfetch = [](sqlite3_file* file, sqlite3_int64 offset,
                           void* pages) { return inner(file)->pMethods->xUnfetch(inner(file), offset, pages); },
        };
    }
}

int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    // SQLite hands over bare memory of `szOsFile` bytes, so the `File` is constructed in place.
    // Its `pMethods` stays null until the layer below has opened its own file.
    File* opened = new (file) File{
        {nullptr}, reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + kInnerOffset), name ? name : ""};
    const int result = below->xOpen(below, name, opened->inner, flags, outFlags);
    // The methods decide here, not the result: SQLite closes a file that has methods even when
    // opening it failed. Without them `close` is never called, so the `File` has to be destroyed
    // now.
    if (!opened->inner->pMethods) {
        opened->~File();
        return result;
    }
    // A layer below with a version above 3 is announced as 3, the last table there is.
    opened->base.pMethods = &methods[std::min(opened->inner->pMethods->iVersion, 3)];
    // Named files are listed whether or not a disk watches them, so one that is made later can
    // still copy them. SQLite's nameless temporary files have no path to be found by.
    if (name) openFiles.push_back(opened);
    return result;
}

/// Once for the process: the game's connections outlive any one test's trouble.
void installLayer() {
    // A second run would find this layer as the default and make it forward to itself without end.
    if (below) return;
    below = sqlite3_vfs_find(nullptr);
    fillMethods();
    // Takes over the version and the path limit of the layer below; the functions are then
    // replaced, so that each one gets `below` and not `layer` as its VFS.
    layer = *below;
    // Room for both files in one block: the `File` with its padding, then the file of the layer
    // below.
    layer.szOsFile = static_cast<int>(kInnerOffset) + below->szOsFile;
    layer.zName = "faulty-disk";
    layer.pAppData = nullptr;
    layer.pNext = nullptr;
    layer.xOpen = open;
    // Deleting goes straight through: the removal of a journal is neither counted, refused nor
    // copied.
    layer.xDelete = [](sqlite3_vfs*, const char* name, int syncsFolder) {
        return below->xDelete(below, name, syncsFolder);
    };
    layer.xAccess = [](sqlite3_vfs*, const char* name, int flags, int* result) {
        return below->xAccess(below, name, flags, result);
    };
    layer.xFullPathname = [](sqlite3_vfs*, const char* name, int size, char* path) {
        return below->xFullPathname(below, name, size, path);
    };
    layer.xDlOpen = [](sqlite3_vfs*, const char* name) { return below->xDlOpen(below, name); };
    layer.xDlError = [](sqlite3_vfs*, int size, char* message) { below->xDlError(below, size, message); };
    layer.xDlSym = [](sqlite3_vfs*, void* library, const char* symbol) {
        return below->xDlSym(below, library, symbol);
    };
    layer.xDlClose = [](sqlite3_vfs*, void* library) { below->xDlClose(below, library); };
    layer.xRandomness = [](sqlite3_vfs*, int size, char* bytes) { return below->xRandomness(below, size, bytes); };
    layer.xSleep = [](sqlite3_vfs*, int microseconds) { return below->xSleep(below, microseconds); };
    layer.xCurrentTime = [](sqlite3_vfs*, double* days) { return below->xCurrentTime(below, days); };
    layer.xGetLastError = [](sqlite3_vfs*, int size, char* message) {
        return below->xGetLastError(below, size, message);
    };
    layer.xCurrentTimeInt64 = [](sqlite3_vfs*, sqlite3_int64* time) { return below->xCurrentTimeInt64(below, time); };
    layer.xSetSystemCall = [](sqlite3_vfs*, const char* name, sqlite3_syscall_ptr call) {
        return below->xSetSystemCall(below, name, call);
    };
    layer.xGetSystemCall = [](sqlite3_vfs*, const char* name) { return below->xGetSystemCall(below, name); };
    layer.xNextSystemCall = [](sqlite3_vfs*, const char* name) { return below->xNextSystemCall(below, name); };
    // The 1 makes it the default, so connections that name no VFS pass through it from now on.
    sqlite3_vfs_register(&layer, 1);
}

}  // namespace

FaultyDisk::FaultyDisk(const std::vector<std::string>& databases) : trouble_(std::make_unique<Trouble>()) {
    installLayer();
    for (const std::string& database : databases) {
        // The folder has to exist for its links to be resolved in the next step; the database
        // itself may still be missing.
        fs::create_directories(fs::path(database).parent_path());
        const std::string path = fs::weakly_canonical(database);
        if (std::ranges::any_of(troubles, [&](const Trouble* other) { return watches(*other, path); }))
            throw std::logic_error("one faulty disk for each file");
        trouble_->databases.push_back(path);
    }
    // Comes last, so a constructor that throws leaves no dangling pointer in the list.
    troubles.push_back(trouble_.get());
}

// Takes the trouble off the list before the member that owns it is destroyed. Files that are still
// open then pass straight through.
FaultyDisk::~FaultyDisk() {
    std::erase(troubles, trouble_.get());
}

// Does not restart the count. If copying has already counted 5 calls, `failFrom(3, ...)` refuses
// the very next one, as 6 is past 3.
void FaultyDisk::failFrom(int count, int code, int systemError) {
    trouble_->failingFrom = count;
    trouble_->failsOnce = false;
    trouble_->code = code;
    trouble_->systemError = systemError;
    trouble_->hasFailed = false;
}

// `failsOnce` is set after `failFrom`, which clears it. The count must not have passed the number
// yet: after 5 counted calls, `failOnly(3, ...)` meets no match until `mend` starts again from 0.
void FaultyDisk::failOnly(int count, int code) {
    failFrom(count, code);
    trouble_->failsOnce = true;
}

void FaultyDisk::copyBeforeEachWrite() {
    trouble_->isCopying = true;
    trouble_->copies.clear();
}

void FaultyDisk::refuseIndex(int code) {
    trouble_->indexRefusal = code;
}

// Three writes and a sync under `failFrom` give 4, whether they were refused or not.
int FaultyDisk::mend() {
    trouble_->failingFrom = 0;
    trouble_->indexRefusal = SQLITE_OK;
    trouble_->isCopying = false;
    return std::exchange(trouble_->count, 0);
}

bool FaultyDisk::hasFailed() const {
    return trouble_->hasFailed;
}

const std::vector<std::string>& FaultyDisk::copies() const {
    return trouble_->copies;
}

}  // namespace test
