/*
 * Builds the fixed table of barcode kinds the program offers and answers lookups by identifier.
 * MakeTable composes each entry from a base builder, Common or Other, wrapped in small builders
 * that each set one group of fields on a copy and return it, so wrappers nest freely. The common
 * entries keep their listed order, the others are sorted by name, and any entry whose zint number
 * this build of the library rejects is dropped. Symbologies builds the table once, on first use,
 * as a function-local static, and FindSymbology returns pointers into it, which stay valid because
 * nothing changes the table afterwards.
 */
#include "objects/barcodes/symbologies.h"

#include <zint.h>

#include <algorithm>

namespace {

// Numbers the names consecutively from first: Levels({"L", "M"}, 1) gives {1, "L"} and {2, "M"},
// and that number is what Encode puts into zint's option_1 for the chosen level.
QList<QPair<int, QString>> Levels(const QStringList &names, int first)
{
    QList<QPair<int, QString>> levels;
    for (const QString &name : names) levels.append({first++, name});
    return levels;
}

// Aggregate initialisation fills id, name and engine and leaves every other field at its default;
// only the common flag is set here, which keeps the entry in the first group of the table.
TSymbology Common(const char *id, const char *name, int engine)
{
    TSymbology s{QString::fromLatin1(id), QString::fromUtf8(name), engine};
    s.common = true;
    return s;
}

// Same as Common but the entry stays uncommon, so it is sorted by name with the rest.
TSymbology Other(const char *id, const char *name, int engine)
{
    return {QString::fromLatin1(id), QString::fromUtf8(name), engine};
}

// Encode passes this value as option_2 when the request asks for a check digit; 0 elsewhere means
// the check-digit choice has no effect for that symbology.
TSymbology WithCheckDigit(TSymbology s)
{
    s.checkDigitOption = 1;
    return s;
}

// Shared by Gs1 and Composite, so both explain the bracketed form with the same example.
const QString kGs1Hint = QStringLiteral("GS1 data is written with its application identifiers in brackets, as in "
                                         "(01)09501101530003(10)ABC.");

// The gs1 flag makes Encode switch zint to GS1 input, and the hint is added to zint's reason when
// data is refused.
TSymbology Gs1(TSymbology s)
{
    s.gs1 = true;
    s.hint = kGs1Hint;
    return s;
}

// A composite is GS1 data as well, and Encode splits it at '|' into linear and 2-D parts; its hint
// states the split before the GS1 rule.
TSymbology Composite(TSymbology s)
{
    s.gs1 = true;
    s.composite = true;
    s.hint = QStringLiteral("It takes the linear data, \"|\" and the 2-D data; ") + kGs1Hint.left(1).toLower() + kGs1Hint.mid(1);
    return s;
}

// For symbologies whose data layout needs words of its own rather than the GS1 hint.
TSymbology Hinted(TSymbology s, const char *hint)
{
    s.hint = QString::fromUtf8(hint);
    return s;
}

// These counts are checked by DigitCountProblem before zint sees the data, so the user reads which
// counts fit instead of zint's wording.
TSymbology Digits(TSymbology s, QList<int> counts)
{
    s.digitCounts = std::move(counts);
    return s;
}

// Sizes run from 1 to sizes in a request and are passed straight to option_2; sizes 0, as for
// Ultracode, means no fixed sizes and only levels to choose.
TSymbology Sized(TSymbology s, int sizes, const char *sizeName, QList<QPair<int, QString>> levels = {})
{
    s.sizes = sizes;
    s.sizeName = QString::fromLatin1(sizeName);
    s.levels = std::move(levels);
    return s;
}

QList<TSymbology> MakeTable()
{
    // Listed once so QR Code uses all four and Micro QR Code takes the first three through mid(0,
    // 3).
    const QStringList qrLevels = {QStringLiteral("L (7 %)"), QStringLiteral("M (15 %)"), QStringLiteral("Q (25 %)"),
                                  QStringLiteral("H (30 %)")};
    // Shown first, in this order; PDF417's levels are numbered from 0, so request level 1 sends
    // zint's level 0 and level 9 sends 8.
    QList<TSymbology> common = {
        Common("code128", "Code 128", BARCODE_CODE128),
        Gs1(Common("gs1-128", "GS1-128", BARCODE_GS1_128)),
        Digits(Common("ean13", "EAN-13", BARCODE_EANX), {12, 13}),
        Digits(Common("ean8", "EAN-8", BARCODE_EANX), {7, 8}),
        Digits(Common("upca", "UPC-A", BARCODE_UPCA), {11, 12}),
        Digits(Common("upce", "UPC-E", BARCODE_UPCE), {6, 7, 8}),
        Common("itf14", "ITF-14", BARCODE_ITF14),
        WithCheckDigit(Common("itf", "Interleaved 2 of 5", BARCODE_C25INTER)),
        WithCheckDigit(Common("code39", "Code 39", BARCODE_CODE39)),
        WithCheckDigit(Common("codabar", "Codabar", BARCODE_CODABAR)),
        Sized(Common("qr", "QR Code", BARCODE_QRCODE), 40, "Version", Levels(qrLevels, 1)),
        Sized(Common("datamatrix", "Data Matrix", BARCODE_DATAMATRIX), 48, "Size"),
        Sized(Common("pdf417", "PDF417", BARCODE_PDF417), 30, "Columns",
              Levels({"0", "1", "2", "3", "4", "5", "6", "7", "8"}, 0)),
        Sized(Common("aztec", "Aztec Code", BARCODE_AZTEC), 36, "Size",
              Levels({QStringLiteral("10 %"), QStringLiteral("23 %"), QStringLiteral("36 %"), QStringLiteral("50 %")}, 1)),
        Hinted(Common("usps-imail", "USPS Intelligent Mail", BARCODE_USPS_IMAIL),
               "It takes the 20-digit tracking code, a hyphen and the routing code of 0, 5, 9 or 11 digits."),
    };
    // Sorted afterwards, so their order here does not matter; rMQR gives its level numbers
    // directly, so request level 2 sends zint's 4.
    QList<TSymbology> others = {
        WithCheckDigit(Other("c25standard", "2 of 5 Standard (Matrix)", BARCODE_C25STANDARD)),
        WithCheckDigit(Other("c25iata", "2 of 5 IATA", BARCODE_C25IATA)),
        WithCheckDigit(Other("c25logic", "2 of 5 Data Logic", BARCODE_C25LOGIC)),
        WithCheckDigit(Other("c25industrial", "2 of 5 Industrial", BARCODE_C25IND)),
        Other("auspost", "Australia Post Standard Customer", BARCODE_AUSPOST),
        Other("ausreply", "Australia Post Reply Paid", BARCODE_AUSREPLY),
        Other("ausroute", "Australia Post Routing", BARCODE_AUSROUTE),
        Other("ausredirect", "Australia Post Redirection", BARCODE_AUSREDIRECT),
        Other("aztec-runes", "Aztec Runes", BARCODE_AZRUNE),
        Other("bc412", "IBM BC412", BARCODE_BC412),
        Other("cepnet", "Brazilian CEPNet", BARCODE_CEPNET),
        Other("channel", "Channel Code", BARCODE_CHANNEL),
        Other("codablockf", "Codablock-F", BARCODE_CODABLOCKF),
        Other("code11", "Code 11", BARCODE_CODE11),
        Other("code16k", "Code 16K", BARCODE_CODE16K),
        Other("code32", "Code 32 (Italian Pharmacode)", BARCODE_CODE32),
        WithCheckDigit(Other("code39-extended", "Code 39 Extended", BARCODE_EXCODE39)),
        Other("code49", "Code 49", BARCODE_CODE49),
        Other("code93", "Code 93", BARCODE_CODE93),
        Sized(Other("codeone", "Code One", BARCODE_CODEONE), 10, "Version"),
        Other("daft", "DAFT Code", BARCODE_DAFT),
        Other("dotcode", "DotCode", BARCODE_DOTCODE),
        Other("dpd", "DPD Code", BARCODE_DPD),
        Other("dpident", "Deutsche Post Identcode", BARCODE_DPIDENT),
        Other("dpleit", "Deutsche Post Leitcode", BARCODE_DPLEIT),
        Composite(Other("ean-cc", "EAN Composite", BARCODE_EANX_CC)),
        Other("ean14", "EAN-14", BARCODE_EAN14),
        Other("fim", "Facing Identification Mark", BARCODE_FIM),
        Other("flat", "Flattermarken", BARCODE_FLAT),
        Composite(Other("gs1-128-cc", "GS1-128 Composite", BARCODE_GS1_128_CC)),
        Gs1(Other("databar-expanded", "GS1 DataBar Expanded", BARCODE_DBAR_EXP)),
        Composite(Other("databar-expanded-cc", "GS1 DataBar Expanded Composite", BARCODE_DBAR_EXP_CC)),
        Gs1(Other("databar-expanded-stacked", "GS1 DataBar Expanded Stacked", BARCODE_DBAR_EXPSTK)),
        Composite(Other("databar-expanded-stacked-cc", "GS1 DataBar Expanded Stacked Composite", BARCODE_DBAR_EXPSTK_CC)),
        Other("databar-limited", "GS1 DataBar Limited", BARCODE_DBAR_LTD),
        Composite(Other("databar-limited-cc", "GS1 DataBar Limited Composite", BARCODE_DBAR_LTD_CC)),
        Other("databar", "GS1 DataBar Omnidirectional", BARCODE_DBAR_OMN),
        Composite(Other("databar-cc", "GS1 DataBar Omnidirectional Composite", BARCODE_DBAR_OMN_CC)),
        Other("databar-stacked", "GS1 DataBar Stacked", BARCODE_DBAR_STK),
        Composite(Other("databar-stacked-cc", "GS1 DataBar Stacked Composite", BARCODE_DBAR_STK_CC)),
        Other("databar-stacked-omni", "GS1 DataBar Stacked Omnidirectional", BARCODE_DBAR_OMNSTK),
        Composite(Other("databar-stacked-omni-cc", "GS1 DataBar Stacked Omnidirectional Composite", BARCODE_DBAR_OMNSTK_CC)),
        Sized(Other("gridmatrix", "Grid Matrix", BARCODE_GRIDMATRIX), 13, "Version",
              Levels({QStringLiteral("10 %"), QStringLiteral("20 %"), QStringLiteral("30 %"), QStringLiteral("40 %"),
                      QStringLiteral("50 %")}, 1)),
        Sized(Other("hanxin", "Han Xin Code", BARCODE_HANXIN), 84, "Version",
              Levels({QStringLiteral("L1 (8 %)"), QStringLiteral("L2 (15 %)"), QStringLiteral("L3 (23 %)"),
                      QStringLiteral("L4 (30 %)")}, 1)),
        Other("hibc-128", "HIBC Code 128", BARCODE_HIBC_128),
        Other("hibc-39", "HIBC Code 39", BARCODE_HIBC_39),
        Other("hibc-aztec", "HIBC Aztec Code", BARCODE_HIBC_AZTEC),
        Other("hibc-codablockf", "HIBC Codablock-F", BARCODE_HIBC_BLOCKF),
        Other("hibc-datamatrix", "HIBC Data Matrix", BARCODE_HIBC_DM),
        Other("hibc-micropdf417", "HIBC MicroPDF417", BARCODE_HIBC_MICPDF),
        Other("hibc-pdf417", "HIBC PDF417", BARCODE_HIBC_PDF),
        Other("hibc-qr", "HIBC QR Code", BARCODE_HIBC_QR),
        Other("isbn", "ISBN", BARCODE_ISBNX),
        Other("japanpost", "Japanese Postal Code", BARCODE_JAPANPOST),
        Other("kix", "Dutch Post KIX Code", BARCODE_KIX),
        Other("koreapost", "Korea Post", BARCODE_KOREAPOST),
        WithCheckDigit(Other("logmars", "LOGMARS", BARCODE_LOGMARS)),
        Other("maxicode", "MaxiCode", BARCODE_MAXICODE),
        Sized(Other("micropdf417", "MicroPDF417", BARCODE_MICROPDF417), 4, "Columns"),
        Sized(Other("microqr", "Micro QR Code", BARCODE_MICROQR), 4, "Version", Levels(qrLevels.mid(0, 3), 1)),
        WithCheckDigit(Other("msi", "MSI Plessey", BARCODE_MSI_PLESSEY)),
        Other("nve18", "NVE-18 (SSCC-18)", BARCODE_NVE18),
        Sized(Other("pdf417-compact", "Compact PDF417", BARCODE_PDF417COMP), 30, "Columns",
              Levels({"0", "1", "2", "3", "4", "5", "6", "7", "8"}, 0)),
        Other("pharmacode", "Pharmacode One-Track", BARCODE_PHARMA),
        Other("pharmacode-two", "Pharmacode Two-Track", BARCODE_PHARMA_TWO),
        Other("pzn", "Pharmazentralnummer", BARCODE_PZN),
        Other("planet", "USPS PLANET", BARCODE_PLANET),
        Other("plessey", "UK Plessey", BARCODE_PLESSEY),
        Other("postnet", "USPS POSTNET", BARCODE_POSTNET),
        Sized(Other("rmqr", "Rectangular Micro QR Code", BARCODE_RMQR), 38, "Version",
              {{2, QStringLiteral("M (15 %)")}, {4, QStringLiteral("H (30 %)")}}),
        Other("rm4scc", "Royal Mail 4-State Customer Code", BARCODE_RM4SCC),
        Other("mailmark", "Royal Mail 4-State Mailmark", BARCODE_MAILMARK),
        Other("telepen", "Telepen Alpha", BARCODE_TELEPEN),
        Other("telepen-numeric", "Telepen Numeric", BARCODE_TELEPEN_NUM),
        Sized(Other("ultracode", "Ultracode", BARCODE_ULTRA), 0, "",
              Levels({QStringLiteral("EC0"), QStringLiteral("EC1"), QStringLiteral("EC2"), QStringLiteral("EC3"),
                      QStringLiteral("EC4"), QStringLiteral("EC5")}, 1)),
        Composite(Other("upca-cc", "UPC-A Composite", BARCODE_UPCA_CC)),
        Composite(Other("upce-cc", "UPC-E Composite", BARCODE_UPCE_CC)),
        Other("upnqr", "UPNQR", BARCODE_UPNQR),
        Other("vin", "Vehicle Identification Number", BARCODE_VIN),
    };
    // localeAwareCompare uses the locale current when the table is first built, and the order is
    // kept from then on.
    std::sort(others.begin(), others.end(),
              [](const TSymbology &a, const TSymbology &b) { return a.name.localeAwareCompare(b.name) < 0; });
    QList<TSymbology> table;
    // Common entries come first in the concatenation, and an engine number unknown to this zint
    // build leaves its entry out, so FindSymbology then reports that identifier as unknown.
    for (const TSymbology &s : common + others)
        if (ZBarcode_ValidID(s.engine)) table.append(s);
    return table;
}

} // namespace

const QList<TSymbology> &Symbologies()
{
    // Built on first call; C++ makes this initialisation run once even when threads race, and the
    // same list serves every later call.
    static const QList<TSymbology> table = MakeTable();
    return table;
}

const TSymbology *FindSymbology(const QString &id)
{
    const QList<TSymbology> &table = Symbologies();
    // A linear scan with an exact, case-sensitive compare; the first entry with the identifier
    // wins.
    const auto found = std::find_if(table.begin(), table.end(), [&](const TSymbology &s) { return s.id == id; });
    // Points into the static table, so the pointer outlives any caller.
    return found == table.end() ? nullptr : &*found;
}
