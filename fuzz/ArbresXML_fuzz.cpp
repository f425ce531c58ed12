// Fuzz harness over the XML readers of property trees: settings documents and option files.
// The input is
//   byte 0      bit 0: read as an option file; bit 1: bytes that are not UTF-8 read as U+FFFD;
//   bytes 1..   the document.
// A tree read from a document is written back and read again: our own document must be read
// without failure and give the same text. A crash, a sanitizer report, a stack exhausted by a
// deep document or a refusal of our own document is a fault.

#include "platform/rtl/Possede.h"
#include "runtime/options/OptionsWrapper.h"
#include "core/proprietes/DocumentXML.h"
#include "core/proprietes/SauvegardeurXML.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <cstdint>
#include <cstdlib>
#include <memory>

using namespace orv;

namespace {

struct TOptionsFuzz
{
    bool Drapeau = false;
    int32_t Entier = 3;
    QString Texte = QStringLiteral("x");
    uint8_t Ensemble[4] = {};
    long double Flottant = 1.5L;
    TProprietes Arbre;
};
TOptionsFuzz GOptionsFuzz;

class TOptionsWrapperFuzz : public TOptionsWrapper
{
public:
    TOptionsWrapperFuzz() { FNomOptions = QStringLiteral("Fuzz"); }

protected:
    void BindOptions(TypeModeLiaison AMode) override
    {
        static const TOptionsFuzz defauts;
        AddSubTree(QStringLiteral("Groupe"));
        Bind(QStringLiteral("Drapeau"), GOptionsFuzz.Drapeau, defauts.Drapeau, QStringLiteral("d"), AMode);
        Bind(QStringLiteral("Groupe.Entier"), GOptionsFuzz.Entier, defauts.Entier, QStringLiteral("e"), AMode);
        Bind(QStringLiteral("Groupe.Texte"), GOptionsFuzz.Texte, defauts.Texte, QStringLiteral("t"), AMode);
        BindSet(QStringLiteral("Groupe.Ensemble"), GOptionsFuzz.Ensemble, defauts.Ensemble, QStringLiteral("s"), 4,
                AMode);
        Bind(QStringLiteral("Flottant"), GOptionsFuzz.Flottant, defauts.Flottant, QStringLiteral("f"), AMode);
        Bind(QStringLiteral("Arbre"), GOptionsFuzz.Arbre, defauts.Arbre, QStringLiteral("a"), AMode);
    }
};

Possede<QTemporaryDir> GDossierFuzz;

void LireCommeFichierOptions(const QByteArray& ADocument)
{
    QFile f(GDossierFuzz->filePath(QStringLiteral("Fuzz.xml")));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    f.write(ADocument);
    f.close();
    GOptionsFuzz.Drapeau = false;
    GOptionsFuzz.Entier = 3;
    GOptionsFuzz.Texte = QStringLiteral("x");
    std::fill(std::begin(GOptionsFuzz.Ensemble), std::end(GOptionsFuzz.Ensemble), uint8_t(0));
    GOptionsFuzz.Flottant = 1.5L;
    GOptionsFuzz.Arbre.Vider();
    TOptionsWrapperFuzz w;
    QStringList anomalies;
    w.FromFile(&anomalies);
    // What was read is what a settings screen shows and saves.
    for (int i = 0; i < w.NbOptions(); ++i)
        (void)w.TexteValeurOption(i);
    if (!w.ToFile())
        std::abort();
    TOptionsWrapperFuzz relu;
    anomalies.clear();
    if (!relu.FromFile(&anomalies) || !anomalies.isEmpty())
        std::abort(); // our own option file read with complaints
}

void LireCommeArbre(const QByteArray& ADocument, bool ARemplacerUtf8)
{
    QDomDocument document;
    QList<int> lignes;
    if (!LireDocumentXML(ADocument, document, ARemplacerUtf8 ? &lignes : nullptr))
        return;
    TProprietes lu;
    try {
        TSauvegardeurXML::LireXML(lu, document.documentElement());
    } catch (const Exception&) {
        // A refused entry: what was read before stays and is checked below.
    }
    QDomDocument ecrit;
    ecrit.appendChild(ecrit.createElement(QStringLiteral("Options")));
    TSauvegardeurXML::EcrireXML(&lu, ecrit.documentElement());
    const QByteArray premier = TexteDocumentXML(ecrit);
    QDomDocument relu;
    if (!LireDocumentXML(premier, relu))
        std::abort(); // our own document refused
    TProprietes arbre;
    try {
        TSauvegardeurXML::LireXML(arbre, relu.documentElement());
    } catch (const Exception&) {
        std::abort();
    }
    QDomDocument second;
    second.appendChild(second.createElement(QStringLiteral("Options")));
    TSauvegardeurXML::EcrireXML(&arbre, second.documentElement());
    if (TexteDocumentXML(second) != premier)
        std::abort(); // a tree that does not survive its own round trip
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static int argc = 1;
    static char nom[] = "fuzz_arbres_xml";
    static char* argv[] = {nom, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
    // The refusals are the readers' daily work here: not logged at every input.
    QLoggingCategory::setFilterRules(QStringLiteral("orv.*=false"));
    // Option files are saved with a flush to the disk: in memory when the machine has a memory
    // file system, so that a run makes thousands of them a second.
    if (QFileInfo(QStringLiteral("/dev/shm")).isWritable())
        GDossierFuzz = FairePossede<QTemporaryDir>(QStringLiteral("/dev/shm/fuzz_arbres_xml-XXXXXX"));
    if (!GDossierFuzz || !GDossierFuzz->isValid())
        GDossierFuzz = FairePossede<QTemporaryDir>();
    DefinirRepertoireOptions(GDossierFuzz->path());
    DefinirExecutionSansSurveillance(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
    if (ATaille < 1)
        return 0;
    const QByteArray document(reinterpret_cast<const char*>(AData + 1), static_cast<qsizetype>(ATaille - 1));
    if (AData[0] & 1)
        LireCommeFichierOptions(document);
    else
        LireCommeArbre(document, (AData[0] & 2) != 0);
    return 0;
}
