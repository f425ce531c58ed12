/*
 * Moves the settings of import and export views between a property tree and an XML file. A save
 * empties the general section, lets the views write into the tree and hands it to Ecrire; a load
 * goes through Lire, which empties the tree first, and then the views read whatever is there. The
 * tree stays in the object between calls, so sections read for other tables are written again by
 * the next save. A save turns the tree's exceptions into a message and false, while errors raised
 * by the views during a load reach the caller.
 */
#include "exchange/formats/ImportExportSauvegardeFormat.h"

#include "controls/socle/MessageOzm.h"
#include "core/proprietes/DocumentXML.h"
#include "core/proprietes/Proprietes.h"
#include "core/proprietes/SauvegardeurXML.h"
#include "exchange/formats/Messages.h"
#include "exchange/simulation/ViewImportSimulation.h"
#include "exchange/vues/ViewExportBase.h"
#include "exchange/vues/ViewExportCible.h"
#include "exchange/vues/ViewImportBase.h"
#include "exchange/xml/UtilitaireXML.h"
#include "platform/rtl/Format.h"

#include <QDomDocument>

namespace orv {

namespace {

// These names stand in the files already saved: with another root name Lire would ignore them, and
// with another key the general settings would not be found.
QString CleGeneral() { return QStringLiteral("GENERAL"); }
QString RacineExport() { return QStringLiteral("EXPORT"); }
QString RacineImport() { return QStringLiteral("IMPORT"); }

void InformerFormat(const QString& AMessage)
{
    OzmMessage(true, AMessage, QString(), TOzMMsgDlgType::MDTInformation, MDBOK);
}

} // namespace

TImportExportSauvegardeFormat::TImportExportSauvegardeFormat() : FProprietes(FairePossede<TProprietes>()) {}

// Defined here because the header only declares TProprietes, and destroying the tree needs its
// full type.
TImportExportSauvegardeFormat::~TImportExportSauvegardeFormat() = default;

// The reference points into the tree, so it holds only until the tree is emptied or the key is
// removed. A "GENERAL" read as the text x is dropped when AVider is true and made again as a
// section.
TProprietes& TImportExportSauvegardeFormat::SectionGeneral(bool AVider)
{
    // Made again before a write: a "GENERAL" of another kind read from a file gives way to the
    // section, so that the tree can be saved. A reading leaves it, and the views' reading raises
    // the tree's type error.
    if (AVider && FProprietes->ProprieteExiste(CleGeneral()) &&
        FProprietes->GetAvecException(CleGeneral()).TypeProp != TypeTypeProp::tvProprietes)
        FProprietes->Supprimer(CleGeneral(), false);
    if (!FProprietes->ProprieteExiste(CleGeneral()))
        FProprietes->Ajouter(CleGeneral(), TypeValeurProp::DepuisProprietes(FairePossede<TProprietes>()));
    TProprietes* general = FProprietes->Get(CleGeneral(), static_cast<TProprietes*>(nullptr));
    // Keys left from an earlier save or load would otherwise be written along with the new ones.
    if (AVider)
        general->Vider();
    return *general;
}

bool TImportExportSauvegardeFormat::Ecrire(const QString& AFileName, const QString& ANomRacine)
{
    QDomDocument document;
    // A QDomElement shares its node with the document, so what is written under racine ends up in
    // document.
    const QDomElement racine =
        InitialiserEnteteFichierExport(document, ANomRacine, QStringLiteral("1.0"), QStringLiteral("UTF-8"));
    TSauvegardeurXML::EcrireXML(FProprietes.get(), racine);
    // Written whole or not at all: the file of before stays when anything fails.
    if (TStatut ecrit = EnregistrerDocumentXML(document, AFileName, TDeclarationXML::Autonome); !ecrit) {
        InformerFormat(Format(QString::fromUtf8(MessagesFormatsImportExport::EcritureImpossible), {AFileName, ecrit.Message()}));
        return false;
    }
    return true;
}

// Returns nothing to the caller: the state of the tree, filled or empty, is the result.
void TImportExportSauvegardeFormat::Lire(const QString& AFileName, const QString& ANomRacine, bool ASilencieux)
{
    // What the views read is the file's, or nothing: never what this object held before.
    FProprietes->Vider();
    QDomDocument document;
    if (TStatut statut = ChargerXML(AFileName, document, nullptr); !statut) {
        if (!ASilencieux)
            InformerFormat(statut.Message());
        return;
    }
    const QDomElement racine = document.documentElement();
    // Wrong root: no message, even when ASilencieux is false, and the tree stays empty.
    if (racine.tagName() != ANomRacine)
        return;
    // LireXML may have added sections before it meets the bad element; emptying the tree in the
    // handler drops those too.
    try {
        TSauvegardeurXML::LireXML(*FProprietes, racine);
    } catch (const Exception& e) {
        // An element no tree knows, a value its kind cannot hold: the file is refused whole.
        FProprietes->Vider();
        if (!ASilencieux)
            InformerFormat(Format(QString::fromUtf8(MessagesFormatsImportExport::LectureImpossible), {AFileName, e.Message()}));
    }
}

bool TImportExportSauvegardeFormat::EcrireLesParametresDExport(const QString& AFileName, TViewExportBase* AViewExportBase,
                                                               TViewExportCible* AViewExportCible)
{
    try {
        TProprietes& general = SectionGeneral(true);
        // A null view is skipped: GENERAL is then saved empty, and the file is still written.
        if (AViewExportCible != nullptr)
            AViewExportCible->EcrireOptions(general);
        if (AViewExportBase != nullptr)
            AViewExportBase->EcrireOptions(*FProprietes);
        return Ecrire(AFileName, RacineExport());
    } catch (const Exception& e) {
        InformerFormat(e.Message());
        return false;
    }
}

void TImportExportSauvegardeFormat::LireLesParametresDExport(const QString& AFileName, TViewExportBase* AViewExportBase,
                                                             bool ASilencieux, TViewExportCible* AViewExportCible)
{
    Lire(AFileName, RacineExport(), ASilencieux);
    // Done even when Lire failed, so that the views go back to their defaults.
    // SectionGeneral(false) adds an empty GENERAL to an empty tree; one of another kind raises
    // here, before the table's section is read.
    if (AViewExportCible != nullptr)
        AViewExportCible->LireOptions(SectionGeneral(false));
    if (AViewExportBase != nullptr)
        AViewExportBase->LireOptions(*FProprietes);
}

bool TImportExportSauvegardeFormat::EcrireLesParametresDImport(const QString& AFileName, TViewImportBase* AViewImportBase,
                                                               const TCorrespondanceImport* ACorrespondance,
                                                               TViewImportSimulation* AViewSimulation)
{
    try {
        TProprietes& general = SectionGeneral(true);
        if (AViewSimulation != nullptr)
            AViewSimulation->EcrireOptions(general);
        if (AViewImportBase != nullptr)
            AViewImportBase->EcrireOptions(*FProprietes, ACorrespondance);
        // Comes after the base view has written its section, and needs both views, as the table's
        // name comes from the base view.
        if (AViewImportBase != nullptr && AViewSimulation != nullptr)
            AViewSimulation->EcrireOptionsTable(*FProprietes, AViewImportBase->GetNomRefTableCourante());
        return Ecrire(AFileName, RacineImport());
    } catch (const Exception& e) {
        InformerFormat(e.Message());
        return false;
    }
}

void TImportExportSauvegardeFormat::LireLesParametresDImport(const QString& AFileName, TViewImportBase* AViewImportBase,
                                                             bool ASilencieux, TCorrespondanceImport* ACorrespondance,
                                                             TViewImportSimulation* AViewSimulation)
{
    Lire(AFileName, RacineImport(), ASilencieux);
    if (AViewSimulation != nullptr)
        AViewSimulation->LireOptions(SectionGeneral(false));
    LireLaCorrespondance(AViewImportBase, AViewSimulation, ACorrespondance);
}

// Works from the tree already loaded, so it can be called again after another table is made active
// without reading the file a second time.
void TImportExportSauvegardeFormat::LireLaCorrespondance(TViewImportBase* AViewImportBase,
                                                         TViewImportSimulation* AViewSimulation,
                                                         TCorrespondanceImport* ACorrespondance)
{
    if (AViewImportBase != nullptr)
        AViewImportBase->LireOptions(*FProprietes, ACorrespondance);
    if (AViewSimulation != nullptr)
        AViewSimulation->LireOptionsTable(*FProprietes,
                                          AViewImportBase != nullptr ? AViewImportBase->GetNomRefTableCourante() : QString());
}

void TImportExportSauvegardeFormat::LireLaCorrespondance(TViewImportBase* AViewImportBase,
                                                         TCorrespondanceImport* ACorrespondance)
{
    LireLaCorrespondance(AViewImportBase, nullptr, ACorrespondance);
}

} // namespace orv
