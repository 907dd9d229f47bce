#include "interop/ZipPackage.h"

#include <QtEndian>
#include <algorithm>

#include "interop/Formats.h"
#include "interop/ZipLibrary.h"

namespace tarnwick::interop {

static_assert(TZipLimits{}.MaxEntryBytes == kMaxInflatedBytes, "one limit for any inflated part");

namespace {

QString ErrorText(int ACode) {
  switch (ACode) {
    case ZIP_ER_NOZIP: return QStringLiteral("the file is not a zip archive");
    case ZIP_ER_INCONS: return QStringLiteral("the zip archive is damaged: its directory and its entries disagree");
    case ZIP_ER_EOF:
    case ZIP_ER_READ:
    case ZIP_ER_SEEK: return QStringLiteral("the zip archive is truncated");
    case ZIP_ER_MULTIDISK: return QStringLiteral("the zip archive is split over several disks");
    case ZIP_ER_MEMORY: return QStringLiteral("there is not enough memory to read the zip archive");
    case ZIP_ER_CRC: return QStringLiteral("its data fail their checksum");
    case ZIP_ER_ZLIB:
    case ZIP_ER_COMPRESSED_DATA: return QStringLiteral("its compressed data are damaged");
    case ZIP_ER_COMPNOTSUPP: return QStringLiteral("it is compressed with a method that cannot be read");
    case ZIP_ER_ENCRNOTSUPP:
    case ZIP_ER_NOPASSWD:
    case ZIP_ER_WRONGPASSWD: return QStringLiteral("it is encrypted");
    default: {
      const TZipLibrary& z = ZipLibrary();
      zip_error_t error;
      z.zip_error_init_with_code(&error, ACode);
      const QString text = QString::fromUtf8(z.zip_error_strerror(&error));
      z.zip_error_fini(&error);
      return QStringLiteral("the zip archive cannot be read (%1)").arg(text);
    }
  }
}

// A limit as users read it: whole megabytes where it is one.
QString SizeText(qint64 ABytes) {
  return ABytes >= (1 << 20) && ABytes % (1 << 20) == 0 ? QStringLiteral("%1 MB").arg(ABytes >> 20)
                                                         : QStringLiteral("%1 bytes").arg(ABytes);
}

quint64 Le(const QByteArray& AData, qsizetype AAt, int ABytes) {
  quint64 v = 0;
  for (int i = ABytes - 1; i >= 0; --i) v = (v << 8) | quint8(AData[AAt + i]);
  return v;
}

// The entry count a zip64 end record declares, read before libzip sees the archive: it
// sizes its directory by that count, and a forged record can ask for billions of entries.
// The classic end record's 16-bit count cannot exceed any sensible limit, so only a
// zip64 record (found through the locator just before an end record) is looked at.
quint64 DeclaredZip64Entries(const QByteArray& AData) {
  quint64 most = 0;
  const qsizetype size = AData.size();
  const qsizetype lowest = std::max<qsizetype>(0, size - 22 - 0xFFFF);
  for (qsizetype at = size - 22; at >= lowest; --at) {
    if (AData[at] != 'P' || AData[at + 1] != 'K' || AData[at + 2] != 5 || AData[at + 3] != 6) continue;
    const qsizetype locator = at - 20;
    if (locator < 0 || Le(AData, locator, 4) != 0x07064b50) continue;
    const quint64 record = Le(AData, locator + 8, 8);
    if (record > quint64(size) - 56 || size < 56) continue;
    if (Le(AData, qsizetype(record), 4) != 0x06064b50) continue;
    most = std::max({most, Le(AData, qsizetype(record) + 24, 8), Le(AData, qsizetype(record) + 32, 8)});
  }
  return most;
}

}  // namespace

struct TZipPackage::TArchive {
  const TZipLibrary& Lib = ZipLibrary();
  QByteArray Data;
  zip_t* Zip = nullptr;
  ~TArchive() {
    if (Zip) Lib.zip_discard(Zip);
  }
};

bool TZipPackage::LooksLikeZip(const QByteArray& AData) {
  return AData.startsWith(QByteArrayLiteral("PK\x03\x04")) || AData.startsWith(QByteArrayLiteral("PK\x05\x06"));
}

TZipPackage::TZipPackage(const QByteArray& AData, const TZipLimits& ALimits)
    : FArchive(std::make_unique<TArchive>()), FLimits(ALimits) {
  // libzip takes empty bytes for an empty archive; a package never is one.
  if (!LooksLikeZip(AData)) throw EImportError(ErrorText(ZIP_ER_NOZIP));
  if (const quint64 declared = DeclaredZip64Entries(AData); declared > quint64(FLimits.MaxEntries))
    throw EImportError(QStringLiteral("the zip archive declares %1 entries; at most %2 are accepted")
                           .arg(declared)
                           .arg(FLimits.MaxEntries));
  FArchive->Data = AData;
  const TZipLibrary& z = FArchive->Lib;
  zip_error_t error;
  z.zip_error_init(&error);
  zip_source_t* source =
      z.zip_source_buffer_create(FArchive->Data.constData(), zip_uint64_t(FArchive->Data.size()), 0, &error);
  if (source) {
    FArchive->Zip = z.zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!FArchive->Zip) z.zip_source_free(source);
  }
  if (!FArchive->Zip) {
    const int code = z.zip_error_code_zip(&error);
    z.zip_error_fini(&error);
    throw EImportError(ErrorText(code));
  }
  z.zip_error_fini(&error);

  const zip_int64_t count = z.zip_get_num_entries(FArchive->Zip, 0);
  if (count > FLimits.MaxEntries)
    throw EImportError(
        QStringLiteral("the zip archive holds %1 entries; at most %2 are accepted").arg(count).arg(FLimits.MaxEntries));
  // The declared sizes first: a package that says it inflates past the limit is refused
  // before anything is inflated. Read() counts again, because declared sizes can lie.
  quint64 declared = 0;
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t stat;
    if (z.zip_stat_index(FArchive->Zip, zip_uint64_t(i), 0, &stat) != 0) continue;
    if (stat.valid & ZIP_STAT_SIZE) declared += std::min<quint64>(stat.size, quint64(1) << 62);
    if (declared > quint64(FLimits.MaxTotalBytes))
      throw EImportError(QStringLiteral("the zip archive inflates past %1").arg(SizeText(FLimits.MaxTotalBytes)));
  }
}

TZipPackage::~TZipPackage() = default;

QStringList TZipPackage::Names() const {
  const TZipLibrary& z = FArchive->Lib;
  QStringList names;
  const zip_int64_t count = z.zip_get_num_entries(FArchive->Zip, 0);
  for (zip_int64_t i = 0; i < count; ++i)
    if (const char* name = z.zip_get_name(FArchive->Zip, zip_uint64_t(i), 0)) names << QString::fromUtf8(name);
  return names;
}

static QByteArray EntryName(const QString& AName) {
  return (AName.startsWith(u'/') ? AName.mid(1) : AName).toUtf8();
}

bool TZipPackage::Contains(const QString& AName) const {
  return FArchive->Lib.zip_name_locate(FArchive->Zip, EntryName(AName).constData(), ZIP_FL_NOCASE) >= 0;
}

QByteArray TZipPackage::Read(const QString& AName) {
  const QByteArray name = EntryName(AName);
  const zip_int64_t index = FArchive->Lib.zip_name_locate(FArchive->Zip, name.constData(), ZIP_FL_NOCASE);
  if (index < 0) throw EImportError(QStringLiteral("the package has no part %1").arg(AName));
  QByteArray out;
  FInflated += Inflate(zip_uint64_t(index), AName, FInflated, &out);
  return out;
}

void TZipPackage::CheckAllEntries() {
  const TZipLibrary& z = FArchive->Lib;
  const zip_int64_t count = z.zip_get_num_entries(FArchive->Zip, 0);
  qint64 total = 0;
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* name = z.zip_get_name(FArchive->Zip, zip_uint64_t(i), 0);
    total += Inflate(zip_uint64_t(i), name ? QString::fromUtf8(name) : QStringLiteral("#%1").arg(i), total, nullptr);
  }
}

qint64 TZipPackage::Inflate(quint64 AIndex, const QString& AName, qint64 ABefore, QByteArray* AOut) {
  const TZipLibrary& z = FArchive->Lib;
  const auto fail = [&](const QString& AWhy) -> EImportError {
    return EImportError(QStringLiteral("part %1 cannot be read: %2").arg(AName, AWhy));
  };
  zip_stat_t stat;
  if (z.zip_stat_index(FArchive->Zip, AIndex, 0, &stat) != 0)
    throw fail(ErrorText(z.zip_error_code_zip(z.zip_get_error(FArchive->Zip))));
  if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE)
    throw fail(QStringLiteral("it is encrypted"));
  const quint64 declared = (stat.valid & ZIP_STAT_SIZE) ? stat.size : quint64(FLimits.MaxEntryBytes);
  if (declared > quint64(FLimits.MaxEntryBytes))
    throw fail(QStringLiteral("it inflates past %1").arg(SizeText(FLimits.MaxEntryBytes)));

  zip_file_t* file = z.zip_fopen_index(FArchive->Zip, AIndex, 0);
  if (!file) throw fail(ErrorText(z.zip_error_code_zip(z.zip_get_error(FArchive->Zip))));
  struct TClose {
    const TZipLibrary& Lib;
    zip_file_t* File;
    ~TClose() { Lib.zip_fclose(File); }
  } close{z, file};

  // Grown as the data arrive rather than sized by the declared size, which may lie.
  if (AOut) AOut->reserve(qsizetype(std::min<quint64>(declared, quint64(1) << 20)));
  qint64 produced = 0;
  char chunk[64 * 1024];
  for (;;) {
    const zip_int64_t got = z.zip_fread(file, chunk, sizeof chunk);
    if (got < 0) throw fail(ErrorText(z.zip_error_code_zip(z.zip_file_get_error(file))));
    if (got == 0) break;
    if (quint64(produced) + quint64(got) > declared)
      throw fail(QStringLiteral("it inflates past the %1 bytes its directory declares").arg(declared));
    if (ABefore + produced + got > FLimits.MaxTotalBytes)
      throw EImportError(QStringLiteral("the zip archive inflates past %1").arg(SizeText(FLimits.MaxTotalBytes)));
    if (AOut) AOut->append(chunk, qsizetype(got));
    produced += got;
  }
  return produced;
}

}  // namespace tarnwick::interop
