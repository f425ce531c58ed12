// The regression check of one XML test base and the suite of a list of them.

#include "selftest/regressionsxml/TestCreationBase.h"

#include "selftest/basexml/CorrespondanceBaseXML.h"
#include "selftest/basexml/DocumentBaseXML.h"
#include "selftest/basexml/GenerateurCorrespondance.h"
#include "selftest/basexml/InfoBaseXML.h"
#include "selftest/regressionsxml/Messages.h"
#include "selftest/regressionsxml/RoutinesBaseXML.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <memory>

namespace orv {
namespace {

// What the check leaves behind, undone however it ends.
class TNettoyageTest
{
public:
    // The generator is held by reference and must outlive this guard; the path is copied.
    TNettoyageTest(TGenerateurCorrespondance& AGenerateur, const QString& ADest) : FGenerateur(AGenerateur), FDest(ADest) {}
    // Closes the base first, then removes its file, since some platforms refuse to delete a file
    // that is still open.
    ~TNettoyageTest()
    {
        // A destructor that lets an exception out ends the program, above all while a failed check
        // is already unwinding.
        try {
            (void)FGenerateur.FermerBase();
        } catch (...) {
            // The check's own outcome is what the run reports.
        }
        if (QFile::exists(FDest))
            QFile::remove(FDest);
    }
    // A copy would close the base and remove the file a second time.
    TNettoyageTest(const TNettoyageTest&) = delete;
    TNettoyageTest& operator=(const TNettoyageTest&) = delete;

private:
    TGenerateurCorrespondance& FGenerateur;
    QString FDest;
};

} // namespace

bool TTestCreationBase::SetParametreBase(const QString& AFichier, TGenerateurCorrespondance* AGenerateur,
                                         const QString& ALog, const QString& ADossierTemp)
{
    FFichier = AFichier;
    // A fresh UUID on each call gives each test object its own file name, so two checks sharing a
    // temporary folder do not collide.
    FDest = QDir(ADossierTemp).filePath(QUuid::createUuid().toString() + QStringLiteral(".orv"));
    FGenerateur = AGenerateur;
    FLog = ALog;
    return true;
}

void TTestCreationBase::TestCorrespondanceDiagnostiques()
{
    const bool existe = QFileInfo::exists(FFichier);
    // A missing file ends the check here by exception, before the generator is used or the
    // clean-up guard exists.
    Check(existe, MessagesRegressionsXML::FichierExistant(FFichier));
    TGenerateurCorrespondance& g = *FGenerateur;
    const uint32_t b = g.IBase();
    QFile f(FFichier);
    if (!f.open(QIODevice::ReadOnly))
        Fail(MessagesRegressionsXML::FichierExistant(FFichier));
    const TStatutOu<QDomDocument> lu = LireDocumentBaseXML(f.readAll());
    if (!lu)
        Fail(MessagesRegressionsXML::DocumentIllisible(lu.Message()));
    if (const TStatut s = VerifierDocumentBaseXML(lu.Valeur(), g.GetNoeudRacine()); !s)
        Fail(MessagesRegressionsXML::DocumentIllisible(s.Message()));
    const QDomDocument& d = lu.Valeur();
    const QDomElement racine = d.firstChildElement(g.GetNoeudRacine());
    // i1 and c1 carry what the document says, i2 and c2 what the new base gives back. Each
    // information object is declared before the correspondence that receives its raw pointer, so
    // it is destroyed after it.
    std::unique_ptr<TInfoBaseXML> i1 = g.GenererInfoBase();
    std::unique_ptr<TCorrespondanceBaseXML> c1 = g.GenererLectureNormale();
    c1->SetInfoBase(i1.get());
    std::unique_ptr<TInfoBaseXML> i2 = g.GenererInfoBase();
    std::unique_ptr<TCorrespondanceBaseXML> c2 = g.GenererLectureNormale();
    c2->SetInfoBase(i2.get());
    i1->LireXML(racine.firstChildElement(QStringLiteral("InfoBase")));
    if (QFile::exists(FDest))
        QFile::remove(FDest);
    // Set before the creation, so that a file left by a failed CreerBase is removed too.
    TNettoyageTest nettoyage(g, FDest);
    Check(i1->CreerBase(b, FDest), MessagesRegressionsXML::CreationBaseImpossible());
    // The parameters are compared before the document is written, so a difference here comes from
    // the creation alone.
    i2->LireBase(b);
    Check(i2->ComparerParametres(*i1), MessagesRegressionsXML::ErreurParametrage());
    c1->LireXML(racine);
    TDynErreurAbs e = c1->EcrireBase(b, QString());
    // Logged before the check, which throws on a non-empty list and would lose the details.
    EcrireJournalErreurs(FLog, FFichier, e);
    Check(e.empty(), MessagesRegressionsXML::ErreurEcriture());
    e = c2->ComparerCorrespondance(*c1, b);
    EcrireJournalErreurs(FLog, FFichier, e);
    Check(e.empty(), MessagesRegressionsXML::ErreurComparaison());
}

Possede<TTestSuite> CreerSuiteCorrespondanceDiagnostiques(const QStringList& AFichiers,
                                                          TGenerateurCorrespondance& AGenerateur, const QString& ALog,
                                                          const QString& ADossierTemp)
{
    Possede<TTestSuite> suite = FairePossede<TTestSuite>(MessagesRegressionsXML::NomSuite());
    for (const QString& fichier : AFichiers) {
        Possede<TTestSuite> cas = TTestSuite::DeClasse<TTestCreationBase>();
        // The cast holds because DeClasse built these tests from TTestCreationBase. They keep the
        // generator's address, so it must outlive the suite's run.
        for (TTest* t : cas->Tests())
            static_cast<TTestCreationBase*>(t)->SetParametreBase(fichier, &AGenerateur, ALog, ADossierTemp);
        Possede<TTestSuite> sous = FairePossede<TTestSuite>(QFileInfo(fichier).fileName());
        sous->AddTest(std::move(cas));
        suite->AddTest(std::move(sous));
    }
    return suite;
}

} // namespace orv
