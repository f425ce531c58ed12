/*
 * Backs the families page with the open base, its user's settings and the family service. Reads go
 * straight to the family and sub-family tables, while creating, renaming, publishing and changing
 * the kinds of a family go through the service and come back as a status for the screen. Deletions
 * go through helpers that ask for confirmation with the application's dialogs. The current ranks
 * and the cumulation family are kept in FParametres, the visibility entries in the user's net
 * base. Lookups by number treat 0 as no record.
 */
#include "app/mondes/familles/MondeFamillesProgramme.h"

#include "business/familles/Familles.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "core/serialisation/Resultat.h"
#include "core/serialisation/StatutResultat.h"
#include "data/basexi/ListeNetBases.h"
#include "display/principal/BoutonOeil.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "display/moteur/RafraichirAffichage.h"
#include "domain/matieres/Famille.h"
#include "domain/matieres/ServiceFamille.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/StatutException.h"
#include "rules/ressources/SousFamilles.h"
#include "runtime/application/Dialogues.h"
#include "screens/listes/dialogues/MondeFicheProprioBase.h"
#include "screens/planning/traitements/SuppressionsConfirmees.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/SousFamille.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/AffichageListeOV.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/visibilite/Visibilites.h"


namespace orv {

namespace {

IPtr<IServiceFamille> ServiceFamille(TBaseXiOV& ABase)
{
    return DonnerServiceFamille(ABase.ListeProxies());
}

// Runs a family service call over the base; its reason when refused.
template <class F>
TStatut AppelerFamille(TBaseXiOV& ABase, F&& AAppel)
{
    // AAppel must return a TStatut: when the call runs to its end, that status is the lambda's
    // own, as in the kinds change below, which reports an error found in the service's result.
    return StatutDeAppel(MsgEchecSansRaison(), [&] { return AAppel(ABase); });
}

} // namespace

TVisibilites* TMondeFamillesProgramme::Visibilites()
{
    const TBaseXiOV* base = BaseOuverte();
    auto* net = NetBaseDeLaBaseEn<TSupNetBaseUtilisateur>(base);
    // The result is null when the base has no net base of this type, so callers must test it, as
    // DefinirVisibilite does.
    return net != nullptr ? net->Visibilites() : nullptr;
}

Possede<TBoutonOeil> TMondeFamillesProgramme::CreerBoutonOeil(TSXSkinListe& AListe,
                                                              std::function<void()> ASurFiltrageModifie)
{
    Possede<TBoutonOeil> oeil;
    // The helper hands the button back through the oeil argument, and ownership then passes to the
    // caller. The callback is moved, so ASurFiltrageModifie must not be used after this line.
    hote::CreerBoutonOeilListe(&FParametres, oeil, AListe, 1, std::move(ASurFiltrageModifie));
    return oeil;
}

TypeGenreFamilles TMondeFamillesProgramme::GenreNouvellesFamilles()
{
    // Without a display engine there is no tab to deduce a kind from, and new families default to
    // subjects.
    const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
    if (!moteur)
        return TypeGenreFamilles::GF_Matieres;
    // The kind follows from the level 1 display identifier, plus a flag that is true only when the
    // level 2 identifier is exactly "MODULES".
    return GenreFamillesDeOnglet(moteur->DonnerIDAffichageCourant(1),
                                 moteur->DonnerIDAffichageCourant(2) == u"MODULES");
}

bool TMondeFamillesProgramme::ModulesEtCursusActifs()
{
    const TBaseXiOV& base = Base();
    // The configuration may be null, and the option then counts as off. GestionEleves follows the
    // same rule.
    return base.ParametresConfiguration() && base.ParametresConfiguration()->FModulesEtCursusActives;
}

bool TMondeFamillesProgramme::GestionEleves()
{
    const TBaseXiOV& base = Base();
    return base.ParametresConfiguration() && base.ParametresConfiguration()->FGestionParEleves;
}

bool TMondeFamillesProgramme::FamilleExiste(uint32_t AFamille)
{
    TypeFamille f;
    // The record is read only to learn whether it exists; its content is dropped.
    return AFamille != 0 && Base().XiFamille()->TryGet(AFamille, f);
}

TypeGenresFamilles TMondeFamillesProgramme::GenresFamille(uint32_t AFamille)
{
    TypeFamille f;
    // An unknown family gives an empty set of kinds, the same answer as a family that has none.
    return AFamille != 0 && Base().XiFamille()->TryGet(AFamille, f) ? f.Genres : TypeGenresFamilles();
}

bool TMondeFamillesProgramme::EstFamilleParDefaut(uint32_t AFamille)
{
    // This is not the plain opposite of FamilleModifiable: for number 0 or a family that no longer
    // exists both return false, so a false here doesn't mean that the family can be edited.
    return FamilleExiste(AFamille) && !Base().XiFamille()->EstModifiable(AFamille);
}

bool TMondeFamillesProgramme::FamilleModifiable(uint32_t AFamille)
{
    return FamilleExiste(AFamille) && Base().XiFamille()->EstModifiable(AFamille);
}

std::vector<uint32_t> TMondeFamillesProgramme::FamillesDuGenre(TypeGenreFamilles AGenre)
{
    std::vector<uint32_t> familles;
    TXiFamille* t = Base().XiFamille();
    // The numbers come in the order of the name index, and the result keeps it.
    for (const uint32_t n : t->FIndexParNom->NumerosArticles())
        if (t->EstUneFamilleDuGenre(n, AGenre))
            familles.push_back(n);
    return familles;
}

uint32_t TMondeFamillesProgramme::IdentFamille(uint32_t AFamille)
{
    TypeFamille f;
    return AFamille != 0 && Base().XiFamille()->TryGet(AFamille, f) ? f.Ident : 0;
}

uint32_t TMondeFamillesProgramme::FamilleDIdent(uint32_t AIdent)
{
    // This guard is needed because IdentFamille returns 0 for a record it can't read: a search for
    // 0 could otherwise match such a family.
    if (AIdent == 0)
        return 0;
    // An Ident is a field of the record and not its number, so the families are scanned one by one
    // and the first match wins. The cost grows with the number of families.
    for (const uint32_t n : Base().XiFamille()->FIndexParNom->NumerosArticles())
        if (IdentFamille(n) == AIdent)
            return n;
    return 0;
}

TStatut TMondeFamillesProgramme::CreerFamille(TypeGenreFamilles AGenre, const QString& ANom, uint32_t& ANumero)
{
    return AppelerFamille(Base(), [&](TBaseXiOV& B) {
        // A new family starts with the single kind asked for; others are added afterwards through
        // ModifierGenres. ANumero is handed on to the service and is not set here, so it should be
        // read only after a success.
        TypeGenresFamilles genres;
        genres.Inclure(AGenre);
        ServiceFamille(B)->Creer(genres, ANom, ANumero);
        return TStatut::Succes();
    });
}

TStatut TMondeFamillesProgramme::RenommerFamille(uint32_t AFamille, const QString& ANom)
{
    return AppelerFamille(Base(), [&](TBaseXiOV& B) {
        ServiceFamille(B)->ModifierNom(AFamille, ANom);
        return TStatut::Succes();
    });
}

TStatut TMondeFamillesProgramme::ModifierPublication(uint32_t AFamille, bool APubliee)
{
    return AppelerFamille(Base(), [&](TBaseXiOV& B) {
        ServiceFamille(B)->ModifierPublication(AFamille, APubliee);
        return TStatut::Succes();
    });
}

TStatut TMondeFamillesProgramme::ModifierGenres(uint32_t AFamille, const TypeGenresFamilles& AAjoutes,
                                                const TypeGenresFamilles& ARetires)
{
    return AppelerFamille(Base(), [&](TBaseXiOV& B) {
        IPtr<IResultat> r = ServiceFamille(B)->ModifierGenres(AFamille, AAjoutes, ARetires,
                                                              TypeOptionOperationTableau::OOT_ContinuerSiErreur);
        // A call that returns normally may still carry an error in its result, which becomes the
        // status here. A null result counts as success.
        if (r && r->GetEstUneErreur())
            return StatutDeResultat(r.get(), MsgEchecSansRaison());
        return TStatut::Succes();
    });
}

bool TMondeFamillesProgramme::ModifierProprietaires(QWidget* AListe, const std::vector<uint32_t>& AFamilles)
{
    if (AFamilles.empty())
        return false;
    // This world serves as the dialog's host itself. The sources of list kind and selection stay
    // empty because the families are passed explicitly in the next call.
    TMondeFicheProprioBase monde(*this, {});
    return ChoisirProprietaireDesElements(AListe, AFamilles, TypeRessourceProprio::Famille, monde);
}

void TMondeFamillesProgramme::DefinirVisibilite(const std::vector<uint32_t>& AFamilles, bool AVisible)
{
    TVisibilites* v = Visibilites();
    if (!v)
        return;
    // An existing entry is modified first, and one is created only when ModifierVisibilite reports
    // false. With families 4 and 9 where only 4 has an entry, 4 is modified and 9 gets a new one.
    for (const uint32_t f : AFamilles)
        if (!v->ModifierVisibilite(TypeArticleVisible::Famille, f, AVisible))
            (void)v->CreerVisibilite(TypeArticleVisible::Famille, f, AVisible);
    // The entries were changed through v and not through a setter of FParametres, so the modified
    // flag is raised by hand. It is not reached when there are no visibilities to write to.
    FParametres.SetSontModifies(true);
}

bool TMondeFamillesProgramme::SupprimerFamilles(const std::vector<uint32_t>& AFamilles)
{
    return SupprimerFamillesAvecConfirmation(Base(), DonnerDialoguesApplication(), AFamilles);
}

std::vector<TypeSousFamilleChoix> TMondeFamillesProgramme::SousFamilles(uint32_t AFamille)
{
    std::vector<TypeSousFamilleChoix> r;
    if (AFamille == 0)
        return r;
    TXiSousFamille* t = Base().XiSousFamille();
    // The order is the one the table gives for the family; a sub-family whose record can't be read
    // is left out.
    for (const uint32_t s : t->NumerosArticlesDeFamilleNumero(AFamille)) {
        TypeSousFamille sf;
        if (t->TryGet(s, sf))
            r.push_back({s, sf.Nom});
    }
    return r;
}

bool TMondeFamillesProgramme::SousFamilleExiste(uint32_t ASousFamille)
{
    TypeSousFamille sf;
    return ASousFamille != 0 && Base().XiSousFamille()->TryGet(ASousFamille, sf);
}

bool TMondeFamillesProgramme::SousFamilleModifiable(uint32_t ASousFamille)
{
    // The existence test comes first, so 0 or a deleted sub-family is answered false without
    // asking EstModifiable.
    return SousFamilleExiste(ASousFamille) && Base().XiSousFamille()->EstModifiable(ASousFamille);
}

TStatut TMondeFamillesProgramme::CreerSousFamille(uint32_t AFamille, const QString& ANom)
{
    // The screen lists the sub-families again: it needs the outcome, not the new number.
    return orv::CreerSousFamille(Base(), ANom, AFamille).Statut();
}

TStatut TMondeFamillesProgramme::RenommerSousFamille(uint32_t ASousFamille, const QString& ANom)
{
    // The orv:: prefix reaches the free function; the bare name would find this method.
    return orv::RenommerSousFamille(Base(), ASousFamille, ANom);
}

bool TMondeFamillesProgramme::SupprimerSousFamilles(const std::vector<uint32_t>& ASousFamilles)
{
    return SupprimerSousFamillesAvecConfirmation(Base(), DonnerDialoguesApplication(), ASousFamilles);
}

uint32_t TMondeFamillesProgramme::RangFamilleCourante(TypeGenreFamilles AGenre)
{
    // The current family is remembered by rank, whereas the cumulation family further down is
    // remembered by Ident. Neither is a family number: FamilleDIdent turns an Ident into one.
    return FParametres.GetRangFamilleCourante(AGenre);
}

void TMondeFamillesProgramme::DefinirRangFamilleCourante(TypeGenreFamilles AGenre, uint32_t ARang)
{
    FParametres.SetRangFamilleCourante(AGenre, ARang);
}

uint32_t TMondeFamillesProgramme::IdentFamillePourCumul(TypeGenreFamilles AGenre)
{
    return FParametres.GetIdentFamillePourCumul(AGenre);
}

void TMondeFamillesProgramme::DefinirIdentFamillePourCumul(TypeGenreFamilles AGenre, uint32_t AIdent)
{
    FParametres.SetIdentFamillePourCumul(AGenre, AIdent);
}

void TMondeFamillesProgramme::Message(const QString& AMessage, const QString& ATitre)
{
    (void)DonnerDialoguesApplication().OzmMessage(AMessage, ATitre, TOzMMsgDlgType::MDTInformation, MDBOK);
}

void TMondeFamillesProgramme::MettreAJourAffichageApresFamilles()
{
    const TypeGenreListe genre = GenreListeCourant();
    IAffichageListeOV* liste = InfosListes()[size_t(genre)].FInfosListe.get();
    // Without a registered list for the current kind, neither the columns nor the display are
    // refreshed.
    if (!liste)
        return;
    // The teacher and course lists show family columns: they are built again.
    if (genre == TypeGenreListe::GL_Professeur || genre == TypeGenreListe::GL_Cours)
        liste->MettreAJourColonnes();
    // The columns are rebuilt before this refresh, so that it works on the new layout. The two
    // flags swap with the list control: without one the call is (false, true), the form also used
    // after an owner sort; with one it is (true, false).
    if (!liste->Liste())
        orv::RafraichirAffichageCourant(false, true);
    else
        orv::RafraichirAffichageCourant(true, false);
}

} // namespace orv
