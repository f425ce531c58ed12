/*
 * Manages letter templates as pairs of a table row and an external document, and keeps other
 * tables from pointing at a deleted template. Field edits go through Ecrire, with the modification
 * check switched on or off by the caller. Operations that touch both row and document run in a
 * transaction and call one another, so restoring a shipped letter ends in the ordinary stream
 * replacement. FichierPresent is shared by these paths: storing or renaming a document sets it,
 * and reading one corrects it either way. Deletion checks first, then clears references, then
 * removes the row and finally the file.
 */
#include "services/messages/ServiceLettreTypeOV.h"

#include "data/acces/ServicesAbsences.h"
#include "core/serialisation/FluxSerialisable.h"
#include "data/reseau/ProxyServiceInvocable.h"
#include "domain/eleves/AbsenceEleve.h"
#include "domain/fichierexterne/FichierExterne.h"
#include "domain/fichierexterne/ServiceFichierExterne.h"
#include "domain/messages/LettreEnvoyee.h"
#include "domain/messages/LettreType.h"
#include "business/services/ResultatsServices.h"
#include "platform/rtl/Possede.h"
#include "services/ressources/RefusService.h"
#include "services/ressources/ServicesVoisins.h"
#include "timetable/base/BaseXiOV.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace orv {

void TServiceLettreTypeOV::DefinirProxies()
{
    EnregistrerProxy(IServiceLettreTypeOV::IID, CreerPartage<TProxyServiceLocal>(), VisibiliteServicesDonnees);
    EnregistrerProxy(IServiceLettreTypeServeur::IID, CreerPartage<TProxyServiceLocal>(), VisibiliteServicesDonnees);
}

// Applies AChanger to a copy of the row and writes the whole copy back. Callers pass false for
// AVerifierModifiable where the edit must also work on a protected template, such as the presence
// flag, the follow-up link or the default proposal; label and category pass true.
void TServiceLettreTypeOV::Ecrire(uint32_t ANumero, bool AVerifierModifiable,
                                  const std::function<void(TypeLettreType&)>& AChanger)
{
    TXiLettreTypeOV* lettres = FBaseXiOV->XiLettreType();
    if (AVerifierModifiable)
        VerifierModifiable(lettres, ANumero);
    TypeLettreType l = lettres->Get(ANumero);
    AChanger(l);
    lettres->ModifierCS(ANumero, l);
}

// Writes only when the stored flag is false, so replacing the document of a template already
// marked present causes no extra row change.
void TServiceLettreTypeOV::MarquerPresent(uint32_t ANumero)
{
    if (!FBaseXiOV->XiLettreType()->Get(ANumero).FichierPresent)
        Ecrire(ANumero, false, [](TypeLettreType& l) { l.FichierPresent = true; });
}

void TServiceLettreTypeOV::Creer(const QString& ANomFichier, TFluxSerialisable* AStream,
                                 TypeOrigineCreationLettreType AOrigine, const QString& ALibelle,
                                 TypeCategorieMessage ACategorie, double ADateCreation,
                                 TypeGenreIndividuMessage AGenreDestinataire, TypeGenreIndividuMessage AGenreCible,
                                 const TypeOptionsVisibiliteMessage& AOptionsVisibilite, uint32_t& ANumeroCree)
{
    if (ANomFichier.isEmpty() || !AStream)
        RefuserContexte();
    EnTransaction([&] {
        TXiLettreTypeOV* lettres = FBaseXiOV->XiLettreType();
        uint32_t fichier = 0;
        // Fills fichier, which the row needs below; the row therefore cannot be built before the
        // file.
        ServiceFichierExterne().CreerFichier(TXiLettreType::MakePathRelatifFichier(ANomFichier),
                                             TXiLettreType::GenreFichierExterne, AStream, fichier);
        TypeLettreType l;
        lettres->InitialiserArticle(l);
        l._OrigineCreation = EnumEnEntierStocke(AOrigine);
        l.Libelle = ALibelle;
        l._Categorie = EnumEnEntierStocke(ACategorie);
        // A new template has no follow-up: identifier 0 is the same value NettoyerReferences
        // writes when it breaks a link.
        l.IdentLettreTypeSuivante = 0;
        l.DelaiLettreTypeSuivante = 0;
        l.NumeroFichierExterne = fichier;
        l.DateCreation = ADateCreation;
        l._GenreDestinataire = EnumEnEntierStocke(AGenreDestinataire);
        l._GenreCible = EnumEnEntierStocke(AGenreCible);
        l.ProposeeParDefaut = false;
        l.ProduitsUtilisateurs = TypeProduitsMessage{TypeProduitMessage::PSX_OV};
        l._OptionsVisibilite = TMethodesEnsembleOptionVisibiliteMessage::EnsembleEnCardinal(AOptionsVisibilite);
        l.FichierPresent = true;
        l.EstExtrait = true;
        ANumeroCree = lettres->CreerCS(l);
    });
}

// Renames the document and makes the label follow it, all in one transaction. The explicit check
// must precede the file rename; the one inside ModifierLibelle would come only after the file had
// been touched.
void TServiceLettreTypeOV::ModifierNomFichier(uint32_t ANumeroLettreType, const QString& ANomFichier)
{
    EnTransaction([&] {
        TXiLettreTypeOV* lettres = FBaseXiOV->XiLettreType();
        VerifierModifiable(lettres, ANumeroLettreType);
        ServiceFichierExterne().ModifierNomFichier(lettres->Get(ANumeroLettreType).NumeroFichierExterne,
                                                   TXiLettreType::MakePathRelatifFichier(ANomFichier));
        ModifierLibelle(ANumeroLettreType, SansExtension(ANomFichier));
        MarquerPresent(ANumeroLettreType);
    });
}

// Replaces the document's content. No VerifierModifiable is made here, so a template whose label
// is protected can still receive a new document, which RestaurerLettreOriginale also relies on.
// AFichierPhysiqueSeulement is passed straight to the external-file service.
void TServiceLettreTypeOV::ModifierStreamFichier(uint32_t ANumeroLettreType, TFluxSerialisable* AStream,
                                                 bool AFichierPhysiqueSeulement)
{
    if (!AStream)
        RefuserContexte();
    EnTransaction([&] {
        ServiceFichierExterne().ModifierFichier(FBaseXiOV->XiLettreType()->Get(ANumeroLettreType).NumeroFichierExterne,
                                                AStream, AFichierPhysiqueSeulement);
        MarquerPresent(ANumeroLettreType);
    });
}

// Does in two steps, under one transaction, what a full replacement splits up: the physical file
// first, then its record from the same stream. The inner ModifierStreamFichier opens its own
// EnTransaction inside this one.
void TServiceLettreTypeOV::ModifierEnregistrementStreamFichier(uint32_t ANumeroLettreType, TFluxSerialisable* AStream)
{
    if (!AStream)
        RefuserContexte();
    EnTransaction([&] {
        ModifierStreamFichier(ANumeroLettreType, AStream, true);
        ServiceFichierExterne().ModifierEnregistrement(
            FBaseXiOV->XiLettreType()->Get(ANumeroLettreType).NumeroFichierExterne, AStream);
    });
}

void TServiceLettreTypeOV::ModifierLibelle(uint32_t ANumeroLettreType, const QString& ALibelle)
{
    Ecrire(ANumeroLettreType, true, [&](TypeLettreType& l) { l.Libelle = ALibelle; });
}

// AIdent is the Ident field of the following template, not its row number; NettoyerReferences
// looks links up by that field. Passing 0 removes the link.
void TServiceLettreTypeOV::ModifierIdentLettreTypeSuivante(uint32_t ANumeroLettreType, uint32_t AIdent)
{
    Ecrire(ANumeroLettreType, false, [&](TypeLettreType& l) { l.IdentLettreTypeSuivante = AIdent; });
}

void TServiceLettreTypeOV::ModifierDelaiLettreTypeSuivante(uint32_t ANumeroLettreType, uint32_t ADelai)
{
    Ecrire(ANumeroLettreType, false, [&](TypeLettreType& l) { l.DelaiLettreTypeSuivante = ADelai; });
}

void TServiceLettreTypeOV::ModifierProposeeParDefaut(uint32_t ANumeroLettreType, bool AProposeeParDefaut)
{
    Ecrire(ANumeroLettreType, false, [&](TypeLettreType& l) { l.ProposeeParDefaut = AProposeeParDefaut; });
}

IPtr<IResultat> TServiceLettreTypeOV::ModifierProposeeParDefautTableau(const TNumeros& ATableauLettresTypes,
                                                                       bool AProposeeParDefaut,
                                                                       TypeOptionOperationTableau AOption)
{
    return Tableau(FBaseXiOV->XiLettreType(), ATableauLettresTypes, false, AOption,
                   [&](uint32_t n) { ModifierProposeeParDefaut(n, AProposeeParDefaut); });
}

void TServiceLettreTypeOV::ModifierFichierPresent(uint32_t ANumeroLettreType, bool AFichierPresent)
{
    Ecrire(ANumeroLettreType, false, [&](TypeLettreType& l) { l.FichierPresent = AFichierPresent; });
}

void TServiceLettreTypeOV::ModifierCategorie(uint32_t ANumeroLettreType, TypeCategorieMessage ACategorie)
{
    Ecrire(ANumeroLettreType, true, [&](TypeLettreType& l) { l._Categorie = EnumEnEntierStocke(ACategorie); });
}

// Reloads the shipped copy over the current document. The folder and the file are both verified
// before anything is replaced, so either refusal leaves the template's present document as it was.
void TServiceLettreTypeOV::RestaurerLettreOriginale(uint32_t ANumeroLettreType)
{
    EnTransaction([&] {
        const TypeLettreType l = FBaseXiOV->XiLettreType()->Get(ANumeroLettreType);
        TXiFichierExterne* fichiers = FBaseXiOV->XiFichierExterne();
        const QString dossier = fichiers->GetRepertoireRacineOriginauxPourGenre(TXiLettreType::GenreFichierExterne);
        if (dossier.isEmpty() || !QDir(dossier).exists())
            Refuser<TResultatRepertoireLettresOriginalesInexistant>();
        // The bare file name: the shipped letter is looked for in that folder and nowhere else.
        const QString nom = QFileInfo(QString(fichiers->NomFichier(l.NumeroFichierExterne)).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
        // For a stored name such as a\b\absence.rtf, the replacement gives a/b/absence.rtf and
        // fileName keeps absence.rtf. Backslashes are converted because QFileInfo does not split
        // on them outside Windows.
        const QString chemin = QDir(dossier).filePath(nom);
        QFile fichier(chemin);
        // An empty name would make the path designate the folder itself. A directory, a missing
        // file and one that cannot be opened all end in the same refusal.
        if (nom.isEmpty() || !QFileInfo(chemin).isFile() || !fichier.open(QIODevice::ReadOnly))
            Refuser<TResultatLettreOriginaleInexistante>();
        TFluxSerialisable flux;
        flux.SetDonnees(fichier.readAll());
        ModifierStreamFichier(ANumeroLettreType, &flux, false);
    });
}

// Must run while the template's row still exists, because its Ident is read from it. Each kind of
// reference is collected into a list before the owning service is asked to set it to 0.
void TServiceLettreTypeOV::NettoyerReferences(uint32_t ANumeroLettreType)
{
    TXiLettreTypeOV* lettres = FBaseXiOV->XiLettreType();
    // Two keys are in play: templates link to their successor by Ident, while sent letters and
    // absences hold the row number. With row 7 and Ident 31, the first search uses 31 and the
    // later ones use 7.
    const uint32_t ident = lettres->Get(ANumeroLettreType).Ident;
    for (uint32_t n : lettres->NumerosArticlesDeIdentLettreTypeSuivante(ident))
        ModifierIdentLettreTypeSuivante(n, 0);

    std::vector<uint32_t> envoyees;
    TXiLettreEnvoyeeOV* archive = FBaseXiOV->XiLettreEnvoyee();
    for (uint32_t n : archive->NumerosArticles())
        if (archive->Get(n).NumeroLettreType == ANumeroLettreType)
            envoyees.push_back(n);
    if (!envoyees.empty())
        if (IPtr<IServiceLettreEnvoyeeOV> s = ServiceRecense<IServiceLettreEnvoyeeOV>(FListeProxies))
            (void)s->ModifierLettreTypeTableau(envoyees, 0, Continuer);

    std::vector<uint32_t> pourEleve, pourResponsable;
    TXiAbsenceEleve* absences = FBaseXiOV->XiAbsenceEleve();
    for (uint32_t n : absences->NumerosArticles()) {
        const TypeAbsenceEleve a = absences->Get(n);
        if (a.NumeroLettreTypeEleve == ANumeroLettreType)
            pourEleve.push_back(n);
        // Not an else: one absence may name the same template for both pupil and guardian, and
        // then goes into both lists.
        if (a.NumeroLettreTypeResponsable == ANumeroLettreType)
            pourResponsable.push_back(n);
    }
    // Spares the service lookup when no absence uses the template.
    if (pourEleve.empty() && pourResponsable.empty())
        return;
    if (IPtr<IServiceAbsenceEleve> s = ServiceRecense<IServiceAbsenceEleve>(FListeProxies)) {
        if (!pourEleve.empty())
            (void)s->ModifierLettreTypeEleveTableau(pourEleve, 0, Continuer);
        if (!pourResponsable.empty())
            (void)s->ModifierLettreTypeResponsableTableau(pourResponsable, 0, Continuer);
    }
}

// The order matters: a template refused by VerifierSupprimable keeps its references, and the file
// number is read before the row goes. The file is removed last, and only if its number is not 0
// and its record still exists.
void TServiceLettreTypeOV::Supprimer(uint32_t ANumeroLettreType)
{
    EnTransaction([&] {
        TXiLettreTypeOV* lettres = FBaseXiOV->XiLettreType();
        VerifierSupprimable(lettres, ANumeroLettreType);
        NettoyerReferences(ANumeroLettreType);
        const uint32_t fichier = lettres->Get(ANumeroLettreType).NumeroFichierExterne;
        lettres->DetruireCS(ANumeroLettreType);
        if (fichier != 0 && FBaseXiOV->XiFichierExterne()->Existe(fichier))
            ServiceFichierExterne().SupprimerFichier(fichier, true);
    });
}

IPtr<IResultat> TServiceLettreTypeOV::SupprimerTableau(const TNumeros& ATableauLettresTypes,
                                                       TypeOptionOperationTableau AOption)
{
    return Tableau(FBaseXiOV->XiLettreType(), ATableauLettresTypes, true, AOption,
                   [&](uint32_t n) { Supprimer(n); });
}

// Protected templates are left out beforehand, so they are never submitted to SupprimerTableau and
// do not show up there as refusals.
IPtr<IResultat> TServiceLettreTypeOV::SupprimerToutes(TypeOptionOperationTableau AOption)
{
    TXiLettreTypeOV* lettres = FBaseXiOV->XiLettreType();
    TNumeros supprimables;
    for (uint32_t n : lettres->NumerosArticles())
        if (lettres->EstSupprimable(n))
            supprimables.push_back(n);
    return SupprimerTableau(supprimables, AOption);
}

// Reading can write to the base: the flag is brought into line with what was found, but only when
// it differs. If the row says false and the read succeeds, true is stored once, and the next
// successful read writes nothing.
void TServiceLettreTypeOV::RecupererStreamFichier(uint32_t ANumeroLettreType,
                                                  Possede<TFluxSerialisable>& AStreamFichier)
{
    TXiLettreTypeOV* lettres = FBaseXiOV->XiLettreType();
    const TypeLettreType l = lettres->Get(ANumeroLettreType);
    try {
        AStreamFichier = FBaseXiOV->XiFichierExterne()->GetStream(l.NumeroFichierExterne);
    } catch (...) {
        // The flag is corrected before the exception is passed on, so the caller still sees the
        // original failure.
        if (l.FichierPresent)
            ModifierFichierPresent(ANumeroLettreType, false);
        throw;
    }
    if (!l.FichierPresent)
        ModifierFichierPresent(ANumeroLettreType, true);
}

} // namespace orv
