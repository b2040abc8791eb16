#pragma once
// A SQLite file layer for tests that puts the machine's trouble under a folder on demand: files
// that cannot be opened, reads that fail, a file or a folder that is read-only, a disk that
// fills up. It passes everything else to the real layer, and it works the same when the tests
// run as root (where file modes stop nothing).
#include <sqlite3.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

namespace engine::test {

struct DiskTrouble {
    bool refuseOpen = false;      // opening any file fails (cannot open)
    bool failReads = false;       // every read fails (I/O error)
    bool readOnlyFile = false;    // the database opens read-only
    bool readOnlyFolder = false;  // ... and no file can be made next to it
    // Bytes the files may still grow by, all together; -1: no limit (disk full past it).
    std::int64_t spaceLeft = -1;
};

class FaultyDisk {
  public:
    // Becomes SQLite's default file layer for as long as it lives; trouble hits only files under
    // `folder`.
    explicit FaultyDisk(std::filesystem::path folder) {
        folder_ = std::move(folder).string();
        real_ = sqlite3_vfs_find(nullptr);
        vfs_ = *real_;
        vfs_.zName = "kestrava-faulty-disk";
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        vfs_.pAppData = this;
        vfs_.xOpen = &FaultyDisk::open;
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~FaultyDisk() {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(real_, 1);
    }
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    DiskTrouble trouble;

  private:
    struct File {
        sqlite3_file base;
        FaultyDisk* disk;
        bool troubled;
        std::int64_t reached;  // the file's largest size so far
        sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };

    static File* of(sqlite3_file* f) { return reinterpret_cast<File*>(f); }

    static int open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags,
                    int* outFlags) {
        auto* disk = static_cast<FaultyDisk*>(vfs->pAppData);
        File* f = of(file);
        f->base.pMethods = nullptr;
        f->disk = disk;
        f->troubled = name && std::string(name).starts_with(disk->folder_);
        const DiskTrouble& t = disk->trouble;
        const bool mainDb = (flags & SQLITE_OPEN_MAIN_DB) != 0;
        if (f->troubled) {
            if (t.refuseOpen || (t.readOnlyFolder && !mainDb)) return SQLITE_CANTOPEN;
            if ((t.readOnlyFile || t.readOnlyFolder) && mainDb && (flags & SQLITE_OPEN_READWRITE)) {
                flags =
                    (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
            }
        }
        const int rc = disk->real_->xOpen(disk->real_, name, f->real(), flags, outFlags);
        if (rc != SQLITE_OK) return rc;
        sqlite3_int64 size = 0;
        f->real()->pMethods->xFileSize(f->real(), &size);
        f->reached = size;
        static const sqlite3_io_methods methods = makeMethods();
        f->base.pMethods = &methods;
        return SQLITE_OK;
    }

    static sqlite3_io_methods makeMethods() {
        sqlite3_io_methods m{};
        m.iVersion = 3;
        m.xClose = [](sqlite3_file* f) {
            sqlite3_file* real = of(f)->real();
            return real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
        };
        m.xRead = [](sqlite3_file* f, void* out, int amount, sqlite3_int64 offset) {
            File* file = of(f);
            if (file->troubled && file->disk->trouble.failReads) return SQLITE_IOERR_READ;
            return file->real()->pMethods->xRead(file->real(), out, amount, offset);
        };
        m.xWrite = [](sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
            File* file = of(f);
            DiskTrouble& t = file->disk->trouble;
            const std::int64_t end = offset + amount;
            if (file->troubled && end > file->reached) {
                const std::int64_t growth = end - file->reached;
                if (t.spaceLeft >= 0) {
                    if (growth > t.spaceLeft) return SQLITE_FULL;
                    t.spaceLeft -= growth;
                }
            }
            const int rc = file->real()->pMethods->xWrite(file->real(), data, amount, offset);
            if (rc == SQLITE_OK && end > file->reached) file->reached = end;
            return rc;
        };
        m.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
            return of(f)->real()->pMethods->xTruncate(of(f)->real(), size);
        };
        m.xSync = [](sqlite3_file* f, int flags) {
            return of(f)->real()->pMethods->xSync(of(f)->real(), flags);
        };
        m.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
            return of(f)->real()->pMethods->xFileSize(of(f)->real(), size);
        };
        m.xLock = [](sqlite3_file* f, int level) {
            return of(f)->real()->pMethods->xLock(of(f)->real(), level);
        };
        m.xUnlock = [](sqlite3_file* f, int level) {
            return of(f)->real()->pMethods->xUnlock(of(f)->real(), level);
        };
        m.xCheckReservedLock = [](sqlite3_file* f, int* out) {
            return of(f)->real()->pMethods->xCheckReservedLock(of(f)->real(), out);
        };
        m.xFileControl = [](sqlite3_file* f, int op, void* arg) {
            return of(f)->real()->pMethods->xFileControl(of(f)->real(), op, arg);
        };
        m.xSectorSize = [](sqlite3_file* f) {
            return of(f)->real()->pMethods->xSectorSize(of(f)->real());
        };
        m.xDeviceCharacteristics = [](sqlite3_file* f) {
            return of(f)->real()->pMethods->xDeviceCharacteristics(of(f)->real());
        };
        m.xShmMap = [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
            return of(f)->real()->pMethods->xShmMap(of(f)->real(), page, size, extend, out);
        };
        m.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
            return of(f)->real()->pMethods->xShmLock(of(f)->real(), offset, n, flags);
        };
        m.xShmBarrier = [](sqlite3_file* f) {
            of(f)->real()->pMethods->xShmBarrier(of(f)->real());
        };
        m.xShmUnmap = [](sqlite3_file* f, int deleteFlag) {
            return of(f)->real()->pMethods->xShmUnmap(of(f)->real(), deleteFlag);
        };
        // No memory-mapped reads: every read goes through xRead, where the trouble is.
        m.xFetch = [](sqlite3_file*, sqlite3_int64, int, void** out) {
            *out = nullptr;
            return SQLITE_OK;
        };
        m.xUnfetch = [](sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; };
        return m;
    }

    std::string folder_;
    sqlite3_vfs* real_ = nullptr;
    sqlite3_vfs vfs_{};
};

}  // namespace engine::test
