// The establishment and print-format services.

#include "services/referentiel/ServicesEtablissement.h"

#include "core/serialisation/FluxSerialisable.h"
#include "data/xi/Xi.h"
#include "domain/documents/FormatImpression.h"
#include "domain/etablissements/Etablissement.h"
#include "domain/etablissements/GenreEtablissement.h"
#include "domain/fichierexterne/FichierExterne.h"
#include "domain/fichierexterne/ServiceFichierExterne.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Possede.h"
#include "services/base/OperationsService.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

// ---- Establishments

void TServiceEtablissement::DefinirProxies()
{
    EnregistrerServiceLocal(IServiceEtablissement::IID);
}

void TServiceEtablissement::Creer(const TypeEtablissement& AEtablissement, uint32_t& ANumero)
{
    // The creation runs in a transaction, unlike the field changes below, which write straight to
    // the table.
    ExecuterDansTransaction(*this, true, [&] {
        // Works on a copy because the caller's record is constant and its ident must be dropped.
        TypeEtablissement e = AEtablissement;
        // An ident brought along by the given record is cleared so that the table assigns its own;
        // ANumero returns the number created.
        e.Ident = 0;
        ANumero = FBaseXiOV->XiEtablissement()->CreerCS(e);
    });
}

// Opens no transaction itself. Beyond the rank and the RNE number, the record keeps the table's
// initial values.
void TServiceEtablissement::CreerAvecRangEtRNE(uint32_t ARangEtablissement, const QString& ANumeroRNE, uint32_t& ANumeroCree)
{
    TXiEtablissement* etablissements = FBaseXiOV->XiEtablissement();
    TypeEtablissement e;
    // Must come before the assignments, since it sets up the whole record.
    etablissements->InitialiserArticle(e);
    e.RangEtablissement = ARangEtablissement;
    e.NumeroRNE = ANumeroRNE;
    ANumeroCree = etablissements->CreerCS(e);
}

namespace {

// The default article refused, read, one field changed, written back.
template <class F>
void ModifierEtablissement(TServiceOV& AService, uint32_t ANumero, F&& AChanger)
{
    TXiEtablissement* etablissements = AService.BaseXiOV()->XiEtablissement();
    // Comes first so that a refusal by this check leaves the record unread and unwritten.
    AService.VerifierModifiable(etablissements, ANumero);
    TypeEtablissement e = etablissements->Get(ANumero);
    // The change is made on a local copy: if it throws, the table has seen nothing. The result is
    // written back without comparison, so setting an equal value still asks for a write.
    AChanger(e);
    etablissements->ModifierCS(ANumero, e);
}

} // namespace

// Like the other text setters below, stores the text as received, empty included. The lambda
// captures by reference, which holds because it is run before the helper returns.
void TServiceEtablissement::ModifierNom(uint32_t ANumero, const QString& ANom)
{
    ModifierEtablissement(*this, ANumero, [&](TypeEtablissement& e) { e.Nom = ANom; });
}

void TServiceEtablissement::ModifierRang(uint32_t ANumero, uint32_t ARang)
{
    ModifierEtablissement(*this, ANumero, [&](TypeEtablissement& e) { e.RangEtablissement = ARang; });
}

void TServiceEtablissement::ModifierAdresse(uint32_t ANumero, const QString& AAdresse)
{
    ModifierEtablissement(*this, ANumero, [&](TypeEtablissement& e) { e.Adresse = AAdresse; });
}

void TServiceEtablissement::ModifierGenreEtablissement(uint32_t ANumero, uint32_t ANumeroGenre)
{
    // Checked before anything is read. 0 clears the kind: the table stands for "no kind" with its
    // empty kind, when it has one.
    TXiGenreEtablissement* genres = FBaseXiOV->XiGenreEtablissement();
    TXi::VerifierReference(genres, ANumeroGenre, true);
    // Kind 12 is stored as 12, while 0 becomes the table's FNumeroArticleVide, so the record
    // follows the table's own convention for no kind.
    const uint32_t genre = ANumeroGenre == 0 ? genres->FNumeroArticleVide : ANumeroGenre;
    ModifierEtablissement(*this, ANumero, [&](TypeEtablissement& e) { e.NumeroGenreEtablissement = genre; });
}

void TServiceEtablissement::ModifierNumeroRNE(uint32_t ANumero, const QString& ANumeroRNE)
{
    ModifierEtablissement(*this, ANumero, [&](TypeEtablissement& e) { e.NumeroRNE = ANumeroRNE; });
}

// The postal code stays text, so a leading zero as in 01000 is kept.
void TServiceEtablissement::ModifierCP(uint32_t ANumero, const QString& ACodePostal)
{
    ModifierEtablissement(*this, ANumero, [&](TypeEtablissement& e) { e.CP = ACodePostal; });
}

void TServiceEtablissement::ModifierVille(uint32_t ANumero, const QString& AVille)
{
    ModifierEtablissement(*this, ANumero, [&](TypeEtablissement& e) { e.Ville = AVille; });
}

void TServiceEtablissement::ModifierTelSecretariat(uint32_t ANumero, const QString& ATel)
{
    ModifierEtablissement(*this, ANumero, [&](TypeEtablissement& e) { e.TelSecretariat = ATel; });
}

void TServiceEtablissement::ModifierFax(uint32_t ANumero, const QString& AFax)
{
    ModifierEtablissement(*this, ANumero, [&](TypeEtablissement& e) { e.Fax = AFax; });
}

void TServiceEtablissement::ModifierOrigineConstruction(uint32_t ANumero, TypeOrigineConstruction AOrigine)
{
    ModifierEtablissement(*this, ANumero, [&](TypeEtablissement& e) { e.OrigineConstruction = AOrigine; });
}

void TServiceEtablissement::ModifierCheminExportLumerel(uint32_t ANumero, const QString& AChemin)
{
    ModifierEtablissement(*this, ANumero, [&](TypeEtablissement& e) { e.CheminExportationLumerel = AChemin; });
}

void TServiceEtablissement::ModifierNumeroHebergement(uint32_t ANumero, const QString& ANumeroHebergement)
{
    ModifierEtablissement(*this, ANumero, [&](TypeEtablissement& e) { e.NumeroHebergement = ANumeroHebergement; });
}

// ---- Print formats

void TServiceFormatImpression::DefinirProxies()
{
    EnregistrerServiceLocal(IServiceFormatImpression::IID);
}

// Only the user's own format gives 5; every other kind, including one added later to the
// enumeration, falls to 4.
uint32_t TServiceFormatImpression::GenreFichier(TypeGenreFormatImpression AGenreFormat)
{
    return AGenreFormat == TypeGenreFormatImpression::GFI_FormatPerso ? 5 : 4;
}

void TServiceFormatImpression::Creer(const QString& ANomDuFormat, TypeGenreFormatImpression AGenreFormat,
                                     TFluxSerialisable* AStreamFichier)
{
    // The file and the record are created in one transaction, so a failure at either step leaves
    // neither a file without a format nor a format without its file.
    ExecuterDansTransaction(*this, true, [&] {
        // Filled by the file creation, then stored in the record: this is why the file has to come
        // first.
        uint32_t fichier = 0;
        DonnerServiceOV<IServiceFichierExterne>(FListeProxies)
            ->CreerFichier(TXiFormatImpression::ConstruireNomFichier(ANomDuFormat, AGenreFormat),
                           GenreFichier(AGenreFormat), AStreamFichier, fichier);
        TXiFormatImpression* formats = FBaseXiOV->XiFormatImpression();
        TypeFormatImpression f;
        formats->InitialiserArticle(f);
        f.NomDuFormat = ANomDuFormat;
        f.GenreFormat = AGenreFormat;
        f.NumeroFichierExterne = fichier;
        f.DateModification = Now();
        formats->CreerCS(f);
    });
}

// Renames the file and the record together. The file name is rebuilt from the new format name and
// the genre already stored, so the genre cannot change here.
void TServiceFormatImpression::ModifierNom(uint32_t ANumeroFormatImpression, const QString& ANomDuFormat)
{
    ExecuterDansTransaction(*this, true, [&] {
        TXiFormatImpression* formats = FBaseXiOV->XiFormatImpression();
        TypeFormatImpression f = formats->Get(ANumeroFormatImpression);
        // The file keeps its row, and so its genre: it is renamed, not copied.
        DonnerServiceOV<IServiceFichierExterne>(FListeProxies)
            ->ModifierNomFichier(f.NumeroFichierExterne, TXiFormatImpression::ConstruireNomFichier(ANomDuFormat, f.GenreFormat));
        f.NomDuFormat = ANomDuFormat;
        f.DateModification = Now();
        formats->ModifierCS(ANumeroFormatImpression, f);
    });
}

// Only reads, hence no transaction. The stream is handed over in a Possede, so whatever the
// caller's variable held before is replaced.
void TServiceFormatImpression::RecupererStreamFichier(uint32_t ANumeroFormatImpression,
                                                      Possede<TFluxSerialisable>& AStreamFichier)
{
    const TypeFormatImpression f = FBaseXiOV->XiFormatImpression()->Get(ANumeroFormatImpression);
    AStreamFichier = FBaseXiOV->XiFichierExterne()->GetStream(f.NumeroFichierExterne);
}

void TServiceFormatImpression::ModifierStreamFichier(uint32_t ANumeroFormatImpression, TFluxSerialisable* AStreamFichier)
{
    TXiFormatImpression* formats = FBaseXiOV->XiFormatImpression();
    TypeFormatImpression f = formats->Get(ANumeroFormatImpression);
    // The contents are replaced under the same file number, so in the format's record only the
    // date moves. Both writes share the transaction, so the date does not advance when the file
    // change fails.
    ExecuterDansTransaction(*this, true, [&] {
        DonnerServiceOV<IServiceFichierExterne>(FListeProxies)->ModifierFichier(f.NumeroFichierExterne, AStreamFichier, false);
        f.DateModification = Now();
        formats->ModifierCS(ANumeroFormatImpression, f);
    });
}

void TServiceFormatImpression::Supprimer(uint32_t ANumeroFormatImpression)
{
    ExecuterDansTransaction(*this, true, [&] {
        TXiFormatImpression* formats = FBaseXiOV->XiFormatImpression();
        // Read before the destruction, because the file number is known only from this record and
        // is needed two lines further down.
        const TypeFormatImpression f = formats->Get(ANumeroFormatImpression);
        // The record goes before its file, so at no moment does a format refer to a file already
        // removed.
        formats->DetruireCS(ANumeroFormatImpression);
        DonnerServiceOV<IServiceFichierExterne>(FListeProxies)->SupprimerFichier(f.NumeroFichierExterne, true);
    });
}

void TServiceFormatImpression::VerifierStreamFichier(uint32_t ANumeroFormatImpression, bool& AFichierSynchrone)
{
    // Set before anything else so that the early return for an unknown format also gives the
    // caller a definite answer.
    AFichierSynchrone = false;
    TypeFormatImpression f;
    if (!FBaseXiOV->XiFormatImpression()->TryGet(ANumeroFormatImpression, f))
        return;
    bool enPhase = false;
    // Both answers are needed: a call that returns true with enPhase left at false gives false.
    // The call stands on the left of the operator because it fills enPhase, which is read
    // afterwards.
    AFichierSynchrone = FBaseXiOV->XiFichierExterne()->FichierSynchroneBase(f.NumeroFichierExterne, enPhase) && enPhase;
}

} // namespace orv
