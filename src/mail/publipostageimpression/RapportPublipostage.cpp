/*
 * Runs a mail merge as a printable report, with one record per recipient and one letter document
 * that is refilled at each merge. SetInfosPublipostageOV builds the records, Generer turns those
 * that go on paper into named sources, and DebuterImpression merges, lays out and marks each
 * letter when its turn comes. The mail target uses the same FusionnerDestinataire, so mailing and
 * printing share the document and the records. The marks on the records later tell which letters
 * have gone. The run must be given before Imprimer, and giving it again discards those marks.
 */
#include "mail/publipostageimpression/RapportPublipostage.h"

#include "controls/socle/MessageOzm.h"
#include "core/serialisation/FluxSerialisable.h"
#include "mail/courrier/CourrierOV.h"
#include "mail/courrier/ImprimableCourrier.h"
#include "mail/publipostage/Destinataire.h"
#include "mail/publipostage/InfosPublipostage.h"
#include "mail/publipostageimpression/CibleImprimanteMailPublipostage.h"
#include "platform/rtl/Exception.h"
#include "printing/cibleemail/OptionsEmailOV.h"
#include "printing/cibles/CibleRapportImprimante.h"
#include "printing/dessin/ExceptionsImpression.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/options/OptionsRapport.h"
#include "printing/rapport/CiblesRapportOV.h"
#include "runtime/traduction/TxtOuDefaut.h"

namespace orv {

namespace {

// One recipient of the run, its letter laid out when its printing starts.
class TSourceLettrePublipostage : public TSourceCourrier
{
public:
    // Starts without pages: until its printing begins, a source is just a name and the index of
    // its letter record.
    TSourceLettrePublipostage(int32_t AIndice, QString ANom) : TSourceCourrier(nullptr, {}, std::move(ANom)), Indice(AIndice) {}
    int32_t Indice;
};

// The letters of a mail merge: each recipient's letter merged when its source starts, so that a
// run of any size holds one laid-out letter at a time.
class TImprimableLettresPublipostage : public TImprimableCourrier
{
public:
    TImprimableLettresPublipostage(TRapport& ARapport, TRapportPublipostage& APublipostage)
        : TImprimableCourrier(ARapport), FPublipostage(APublipostage)
    {
    }

    void DebuterImpression() override
    {
        // The report's progress counts the recipients: the engine's reset of it per source is
        // not wanted here.
        InitialiserParcours();
        auto* source = dynamic_cast<TSourceLettrePublipostage*>(SourceImprimable());
        if (!source)
            return;
        // Counted before the merge, so a letter that cannot be merged still advances the progress.
        FPublipostage.Progresser(1);
        // The page that ends a letter is registered with the document once the next letter
        // starts: the name outlives the source.
        FNomDocument = source->Nom;
        // After a failed merge the source keeps no pages and its letter stays unmarked, so it is
        // not counted as printed.
        if (!FPublipostage.FusionnerDestinataire(source->Indice))
            return;
        // The letter is laid out in a temporary source whose pages and watermark are moved into
        // the one already in the report, which keeps its index and name.
        Possede<TSourceCourrier> pages = TImprimableCourrier::Source(FPublipostage.CourrierOV(), source->Nom);
        source->Pages = std::move(pages->Pages);
        source->Filigrane = std::move(pages->Filigrane);
        // Provisional: the mark is set when the letter starts, and NoterImpression takes it back
        // if the whole run fails.
        if (TLettrePublipostage* lettre = FPublipostage.Lettre(source->Indice))
            lettre->Imprimee = true;
    }

    void TerminerImpression() override
    {
        // Without this, each printed source would keep its pages until the report's sources are
        // cleared.
        if (auto* source = dynamic_cast<TSourceLettrePublipostage*>(SourceImprimable()))
            source->Pages.reset();
        TImprimableCourrier::TerminerImpression();
    }

    // Before the first letter has started the name is empty and no document is announced.
    bool NouveauDocument(int32_t, QString& ANomDocument) override
    {
        ANomDocument = FNomDocument;
        return !ANomDocument.isEmpty();
    }

private:
    TRapportPublipostage& FPublipostage;
    QString FNomDocument;
};

QString NomDuJob()
{
    return TxtOuDefaut(u"EcrPublipostageNomTravail", QStringLiteral("Publipostage"));
}

} // namespace

TLettrePublipostage::TLettrePublipostage() = default;
TLettrePublipostage::~TLettrePublipostage() = default;
TLettrePublipostage::TLettrePublipostage(TLettrePublipostage&&) noexcept = default;
TLettrePublipostage& TLettrePublipostage::operator=(TLettrePublipostage&&) noexcept = default;

// The base reads Identite before the services are moved into FServices; the letter document is
// then built from the member, as the parameter has been moved from.
TRapportPublipostage::TRapportPublipostage(TServicesRapportPublipostage AServices)
    : TRapportOV(AServices.Identite), FServices(std::move(AServices)),
      FCourrier(FairePossede<TCourrierOV>(FServices.Contexte)), FCibles(FairePossede<TListeCibleRapport>())
{
    if (!FServices.Imprimante)
        throw EArgumentException(QStringLiteral("TRapportPublipostage: no printer"));
    IImprimanteCourante& imprimante = *FServices.Imprimante;
    // The common options are optional: without them the plain printer target is used, and no PDF
    // target is added below.
    Possede<TCibleRapportImprimante> cibleImprimante =
        FServices.OptionsCommunes ? FairePossede<TCibleRapportImprimanteOV>(*this, imprimante, *FServices.OptionsCommunes)
                                  : FairePossede<TCibleRapportImprimante>(*this, imprimante);
    // The list takes ownership of the target; the reference is kept for sharing its options with
    // the mail target and for making it the default.
    auto& papier = static_cast<TCibleRapportImprimante&>(
        FCibles->AjouterCible(std::move(cibleImprimante), TypeCibleRapport::impCibleImprimante));
    if (FServices.OptionsCommunes && FServices.Imprimantes && FServices.Dialogues)
        FCibles->AjouterCible(
            FairePossede<TCibleRapportPDFOV>(*this, *FServices.Imprimantes, *FServices.Dialogues, *FServices.OptionsCommunes),
            TypeCibleRapport::impCiblePDF);
    if (FServices.DemandeSmtp && FServices.Contexte.Base && FServices.Imprimantes && FServices.Dialogues) {
        auto mail = FairePossede<TCibleImprimanteMailPublipostage>(*this, imprimante, *FServices.Contexte.Base,
                                                                    *FServices.Imprimantes, *FServices.Dialogues,
                                                                    *FServices.DemandeSmtp);
        mail->SetOptionsImprimante(papier.OptionsImprimante());
        // The plain pointer is taken before the move, which leaves the local empty. The list owns
        // the target, so FCibleMail must not be used once the list is cleared.
        FCibleMail = mail.get();
        FCibles->AjouterCible(std::move(mail), TypeCibleRapport::impCibleMail);
    }
    SetCibleRapport(&papier, TypeCibleRapport::impCibleImprimante);
    ConfigurerRapportCourrier(Options());
    // Set after ConfigurerRapportCourrier, so the job name and the portrait orientation stand
    // whatever that call put there.
    Options().NomDuJob = NomDuJob();
    Options().Orientation = TPrinterOrientation::poPortrait;
    CreerImprimable<TImprimableLettresPublipostage>(*this);
}

TRapportPublipostage::~TRapportPublipostage()
{
    // The targets go before the report they print.
    SetCibleRapport(nullptr, TypeCibleRapport::impCibleAucune);
    FCibles->Vider();
}

// The run is not owned and must outlive its use here. The records are rebuilt from nothing:
// streams, marks and archive names are lost, and pointers obtained from Lettre become invalid.
// Each Indice equals the record's position, which the sources rely on to find their letter.
void TRapportPublipostage::SetInfosPublipostageOV(TInfosPublipostage* AInfosPublipostageOV)
{
    FInfos = AInfosPublipostageOV;
    FLettres.clear();
    if (!FInfos)
        return;
    FLettres.resize(size_t(FInfos->NombreDestinataires()));
    for (int32_t i = 0; i < FInfos->NombreDestinataires(); ++i) {
        FLettres[size_t(i)].Destinataire = FInfos->Destinataire(i);
        FLettres[size_t(i)].Indice = i;
    }
}

TOptionsEmailOV& TRapportPublipostage::GetOptionsMail() const
{
    if (!FCibleMail)
        throw EInvalidOperation(QStringLiteral("TRapportPublipostage: no mail target"));
    return FCibleMail->OptionsEmailOV();
}

// When the target was not created for lack of a service, the answer is false and the current
// target stays.
bool TRapportPublipostage::ChoisirCible(TypeCibleRapport ATypeCible)
{
    TCibleRapport* cible = FCibles->GetCible(ATypeCible);
    if (!cible)
        return false;
    SetCibleRapport(cible, ATypeCible);
    return true;
}

TLettrePublipostage* TRapportPublipostage::Lettre(int32_t AIndice)
{
    return AIndice >= 0 && size_t(AIndice) < FLettres.size() ? &FLettres[size_t(AIndice)] : nullptr;
}

// The position counts only printed letters that have a stream. If letter 1 of 0, 1, 2 was not
// printed, position 1 gives letter 2: letter 0 lowers the counter to 0 and letter 1 leaves it
// alone.
TFluxSerialisable* TRapportPublipostage::FluxCourrier(int32_t APosition) const
{
    if (APosition < 0)
        return nullptr;
    for (const TLettrePublipostage& l : FLettres)
        if (l.Imprimee && l.Flux && APosition-- == 0)
            return l.Flux.get();
    return nullptr;
}

// Uses the same condition as FluxCourrier, so that the valid positions are 0 to this number less
// one; the two must change together.
int32_t TRapportPublipostage::NombreFluxCourriers() const
{
    int32_t n = 0;
    for (const TLettrePublipostage& l : FLettres)
        n += l.Imprimee && l.Flux ? 1 : 0;
    return n;
}

// Wider than the printed streams: a letter whose mail was accepted counts even if it was never on
// paper. The pointers lead into FLettres and last until the records are rebuilt.
std::vector<const TLettrePublipostage*> TRapportPublipostage::LettresParties() const
{
    std::vector<const TLettrePublipostage*> parties;
    for (const TLettrePublipostage& l : FLettres)
        if (l.Flux && (l.Imprimee || l.Envoi == TypeEnvoiLettre::elAcceptee))
            parties.push_back(&l);
    return parties;
}

// Success needs no action, because each letter was marked when it started. A failure withdraws
// every mark, including those of letters that came out before it.
void TRapportPublipostage::NoterImpression(bool AReussie)
{
    if (AReussie)
        return;
    for (TLettrePublipostage& l : FLettres)
        l.Imprimee = false;
}

bool TRapportPublipostage::Imprimer()
{
    // The mail target notes the printing of its paper copies itself.
    if (FCibleMail && CibleRapport() == FCibleMail)
        return FCibleMail->Lancer();
    bool reussi = false;
    try {
        reussi = Lancer();
    } catch (...) {
        // Clean-up only: the same exception goes on to the caller.
        NoterImpression(false);
        throw;
    }
    NoterImpression(reussi);
    return reussi;
}

bool TRapportPublipostage::FusionnerDestinataire(int32_t AIndice)
{
    TLettrePublipostage* lettre = Lettre(AIndice);
    if (!lettre || !lettre->Destinataire)
        return false;
    TDestinataire& d = *lettre->Destinataire;
    // A recipient that the run gave no template of its own takes its kind's.
    if (d.NumeroSupportType() == 0 && FInfos)
        d.SetNumeroSupportType(FInfos->ArticleMessageChoisi(d.GenreDestinataireMessageConverti()));
    // No template, even from the kind's choice, means no letter. A template taken from the kind
    // stays on the recipient, so a second merge for the paper copy uses the same one.
    if (d.NumeroSupportType() == 0 || !FCourrier->PubliposterDestinataire(d, true))
        return false;
    FCourrier->Actualiser();
    auto flux = FairePossede<TFluxSerialisable>();
    // The record is changed only after the letter has been written in full, so a failed merge
    // leaves its previous stream and labels as they were.
    if (!FCourrier->EcrireCourrier(flux.get()))
        return false;
    // Writing leaves the position at the end; a reader has to start from the beginning.
    flux->SetPosition(0);
    lettre->Flux = std::move(flux);
    lettre->NumeroLettreType = d.NumeroSupportType();
    lettre->LibelleLettreType = FCourrier->Libelle();
    lettre->Categorie = FCourrier->Categorie();
    // A name already present is kept, whereas the stream, template and category are replaced at
    // each merge.
    if (lettre->NomArchive.isEmpty())
        lettre->NomArchive = TCourrierOV::GetNomFichierArchiveDeGenreDestinataire(d.GenreDestinataireMessageConverti());
    return true;
}

bool TRapportPublipostage::ImprimerDestinataire(const TDestinataire& ADestinataire) const
{
    // The options' mode filters recipients only while the mail target is the current one; on any
    // other target everybody is printed.
    return !FCibleMail || CibleRapport() != FCibleMail || FCibleMail->AutoriserImpressionDestinataire(ADestinataire);
}

void TRapportPublipostage::Generer(bool AMiseEnPageSeule)
{
    // Only the pages themselves: nothing is measured beforehand.
    if (AMiseEnPageSeule)
        return;
    if (!FInfos || FInfos->NombreDestinataires() == 0)
        throw EExceptionImpressionAucuneDonnee();
    // Recipients may have been added or removed since the run was given.
    if (FLettres.size() != size_t(FInfos->NombreDestinataires()))
        SetInfosPublipostageOV(FInfos);
    // Marks from an earlier generation must not make a letter count if it is not printed this
    // time.
    for (TLettrePublipostage& l : FLettres)
        l.Imprimee = false;
    // Generating twice would otherwise print the earlier sources again.
    ViderSourcesImprimable();
    // Numbers the printed letters without gaps: if recipient 1 of 0, 1, 2 is excluded, indices 0
    // and 2 get names ending in 1 and 2.
    int32_t rang = 0;
    for (TLettrePublipostage& l : FLettres)
        if (l.Destinataire && ImprimerDestinataire(*l.Destinataire))
            // Each letter a document of its own: the documents are told apart by their names.
            AjouterSourceImprimable(FairePossede<TSourceLettrePublipostage>(
                l.Indice, NomDuJob() + QLatin1Char(' ') + QString::number(++rang)));
    // The total is the number of sources, matching the single step that each takes when it starts.
    InitProgression(rang);
    // Recipients exist but none goes on paper under the current target, which is reported like an
    // empty run.
    if (rang == 0)
        throw EExceptionImpressionAucuneDonnee();
    TRapportOV::Generer(false);
}

} // namespace orv
