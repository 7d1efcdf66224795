// tools/manual/gen_manual_main.cpp -- writes the manual, Resources/"Pellanor
// Ferrowick.pdf", and the help pages, Resources/help/*.html, from the texts
// in assets/manual/. The same texts give the same bytes.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHashSeed>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextDocument>
#include <QUrl>

#include <cstdio>

#include "base/identity.h"
#include "shell/product_picture.h"
#include "tools/manual/manual_markup.h"

namespace {

// The name under which writeManual registers the painted picture in the document; the HTML must
// use the same name for the cover to appear.
const char* const kCoverImage = "cover.png";
constexpr QSize kCoverSize(480, 360);
// Applied to all four sides of the page; writeManual passes it with the unit Millimeter.
constexpr double kMarginMm = 18.0;
// The date the PDF says it was made: fixed, so that a rebuild changes no byte.
const char* const kFixedPdfDate = "D:20260101000000";

// Prints its own message on failure, so callers only pass the false on; text is then left as it
// was.
bool readText(const QString& path, QString& text) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "gen_manual: cannot read %s\n", qPrintable(path));
        return false;
    }
    text = QString::fromUtf8(file.readAll());
    return true;
}

// A short write counts as a failure too, not only a file that cannot be opened.
bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "gen_manual: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// Qt stamps the PDF with the time it was written; the stamp is replaced by
// a fixed one of the same length, so the cross-reference offsets stay right.
QByteArray withFixedDates(QByteArray pdf) {
    static const QRegularExpression stamp(QStringLiteral("\\(D:[0-9]{14}[^)]*\\)"));
    // Latin-1 turns each byte into exactly one character, so match positions in the string are
    // also byte positions in the PDF. Decoding as UTF-8 would shift them wherever binary data
    // occurs.
    QString latin = QString::fromLatin1(pdf);
    auto it = stamp.globalMatch(latin);
    QList<QRegularExpressionMatch> matches;
    while (it.hasNext()) matches.append(it.next());
    for (const QRegularExpressionMatch& m : matches) {
        QByteArray fixed = QByteArray("(") + kFixedPdfDate;
        // Pads with spaces up to the old length less the closing bracket. A stamp like
        // (D:20250304050607+01'00') has 25 characters; the fixed part has 17, gets 7 spaces and
        // then the bracket, 25 again.
        fixed = fixed.leftJustified(m.capturedLength() - 1, ' ') + ")";
        // Equal lengths also keep the positions of the later matches valid while the earlier ones
        // are replaced.
        pdf.replace(m.capturedStart(), m.capturedLength(), fixed);
    }
    return pdf;
}

// Metadata given to the writer as a whole, holding the title and no time or identifier that could
// differ between runs. The title is escaped because a bare & or < would break the XML.
QByteArray fixedXmp(const QString& title) {
    return QStringLiteral(
               "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
               "<x:xmpmeta xmlns:x='adobe:ns:meta/'>\n"
               "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>\n"
               "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/'>\n"
               "<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>%1</rdf:li></rdf:Alt></dc:title>\n"
               "</rdf:Description>\n"
               "</rdf:RDF>\n"
               "</x:xmpmeta>\n"
               "<?xpacket end='w'?>\n")
        .arg(title.toHtmlEscaped())
        .toUtf8();
}

// The text goes through parseManual and manualHtml into a QTextDocument, which prints to a scratch
// PDF; that is read back, its dates are fixed, and the result is written under the final name.
bool writeManual(const QString& assets, const QString& resources) {
    QString source;
    if (!readText(QDir(assets).filePath(QStringLiteral("manual.txt")), source)) return false;
    const ManualDocument manual = parseManual(source);

    QTextDocument document;
    QFont body(QStringLiteral("Noto Sans"));
    body.setPointSizeF(10.5);
    document.setDefaultFont(body);
    // Registered before setHtml, so the image name in the HTML resolves to this picture in memory
    // and no cover file is needed on disk.
    document.addResource(QTextDocument::ImageResource, QUrl(QString::fromLatin1(kCoverImage)),
                         paintProductPicture(kCoverSize));
    document.setHtml(manualHtml(manual, QString::fromLatin1(kCoverImage)));

    const QString target = QDir(resources).filePath(QString::fromUtf8(kManualFileName));
    const QString scratch = target + QStringLiteral(".part");
    {
        // The inner block ends the writer's life before the scratch file is read back; until then
        // the PDF may not be completely written.
        QPdfWriter writer(scratch);
        writer.setTitle(manual.title);
        writer.setCreator(QString::fromUtf8(kApplicationName));
        // This packet is independent of setTitle, so the title has to be supplied to both.
        writer.setDocumentXmpMetadata(fixedXmp(manual.title));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                         QPageLayout::Millimeter));
        document.print(&writer);
    }
    QFile written(scratch);
    if (!written.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "gen_manual: the PDF was not written\n");
        return false;
    }
    const QByteArray pdf = withFixedDates(written.readAll());
    written.close();
    QFile::remove(scratch);
    return writeBytes(target, pdf);
}

// Each .txt file becomes one page through the same parser and HTML writer as the manual. The first
// failure stops the run, and pages already written stay.
bool writeHelpPages(const QString& assets, const QString& resources) {
    const QDir sources(QDir(assets).filePath(QStringLiteral("help")));
    const QDir pages(QDir(resources).filePath(QStringLiteral("help")));
    if (!QDir().mkpath(pages.path())) return false;
    const QStringList names = sources.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    // A missing source folder also gives an empty list, so a wrong path is reported here instead
    // of passing as a run with nothing to do.
    if (names.isEmpty()) {
        std::fprintf(stderr, "gen_manual: no help pages in %s\n", qPrintable(sources.path()));
        return false;
    }
    for (const QString& name : names) {
        QString source;
        if (!readText(sources.filePath(name), source)) return false;
        const QString html = manualHtml(parseManual(source), QString());
        // completeBaseName drops only the last suffix: "a.b.txt" becomes "a.b.html".
        if (!writeBytes(pages.filePath(QFileInfo(name).completeBaseName() + QStringLiteral(".html")), html.toUtf8()))
            return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: gen_manual <assets/manual folder> <Resources folder>\n");
        return 2;
    }
    // The PDF writer keeps its fonts in a hash: a fixed seed gives them one
    // order in every run.
    QHashSeed::setDeterministicGlobalSeed();
    // Drawing text needs a GUI application, never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Must exist before writeManual uses fonts and lays out text, and after the platform variable
    // is set, since the constructor reads it.
    QGuiApplication app(argc, argv);
    const QString assets = QString::fromLocal8Bit(argv[1]);
    const QString resources = QString::fromLocal8Bit(argv[2]);
    if (!QDir().mkpath(resources)) return 1;
    // The help pages are attempted only once the manual has been written; either failure gives
    // exit code 1, while wrong usage gives 2.
    if (!writeManual(assets, resources) || !writeHelpPages(assets, resources)) return 1;
    return 0;
}
