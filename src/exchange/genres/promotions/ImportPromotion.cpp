/*
 * Turns each line of a promotions source into a find, create or update of one article of the base.
 * The fields are declared first and the run is then prepared from the base's settings; after that
 * ValiderTuple settles which article a line means, by its UID or else by its names, and hands its
 * number to Mettre. Mettre writes the differences through the resources' service, with
 * AffecterCursus as one of its steps. What a line gives is always asked through EstDonne, which
 * relies on the FCorrespondance that ValiderTuple stores. Service failures travel as statuses and
 * end in a refused line, except those of the cursus, which are dropped.
 */
#include "exchange/genres/promotions/ImportPromotion.h"

#include "data/acces/ServiceRessource.h"
#include "data/acces/ServicesCursus.h"
#include "domain/cursus/RessourceCursus.h"
#include "domain/etablissements/LibelleClasse.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "exchange/champs/ChampImportInteger.h"
#include "exchange/champs/ChampImportListe.h"
#include "exchange/champs/ChampImportString.h"
#include "exchange/genres/promotions/Messages.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/ov/base/ClesRapportOV.h"
#include "exchange/ov/champs/ChampImportDiplomeOV.h"
#include "exchange/ov/champs/ChampImportDureeOV.h"
#include "exchange/ov/champs/ChampsFamillesOV.h"
#include "exchange/ov/recherche/RechercheCalendriers.h"
#include "exchange/ov/recherche/RechercheCursus.h"
#include "exchange/ov/recherche/RechercheDiplomes.h"
#include "exchange/ov/recherche/ReponseRecherche.h"
#include "exchange/ov/recherche/RessourcesParIdentifiant.h"
#include "platform/rtl/StatutException.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

ORV_META_CLASSE_DEFINIE(TImportPromotion, TImportOV)

namespace {

// Lets a service call that returns nothing be used where a status is expected: the inner lambda
// answers success once the call has come back, and StatutDeAppel is given the text for a failure
// without a reason.
template <class F>
TStatut Appeler(F&& AAppel)
{
    return StatutDeAppel(MsgEchecSansRaison(), [&] {
        AAppel();
        return TStatut::Succes();
    });
}

// Tells which half of a bracketed name applies to an article: TD and Option are compared and
// renamed by Partie(), whatever else by Diplome().
bool EstPartie(TypeGenreRessource AGenre)
{
    return AGenre == TypeGenreRessource::TD || AGenre == TypeGenreRessource::Option;
}

// Any kind other than TD and Option is counted under Diplome, so a new kind would silently land
// there unless it is added here. It returns references to the shared keys, not copies.
const QString& CleDeGenre(TypeGenreRessource AGenre)
{
    return AGenre == TypeGenreRessource::TD       ? cles_rapport::TD
           : AGenre == TypeGenreRessource::Option ? cles_rapport::Option
                                                  : cles_rapport::Diplome;
}

} // namespace

TImportPromotion::TImportPromotion() = default;

TImportPromotion::~TImportPromotion() = default;

// The members keep plain pointers to fields that are handed over to the importer, so each pointer
// is taken before its field is moved away.
void TImportPromotion::DeclarerChamps()
{
    TImportOV::DeclarerChamps();
    // ident and nom are each declared optional because a line may carry either one; ValiderTuple
    // refuses the line that has neither.
    Possede<TChampImportString> ident = Creer<TChampImportString>(QStringLiteral("ID_EXT"), false, 80);
    FIdent = ident.get();
    Possede<TChampImportDiplomeOV> nom = Creer<TChampImportDiplomeOV>(QStringLiteral("NOM"), false, 255);
    FNom = nom.get();
    AjouterChamp(TChampImportExport::CreateComposite(QStringLiteral("CLE"), ListeChamps(std::move(ident), std::move(nom)), true));
    FNewId = AjouterChampType(Creer<TChampImportString>(QStringLiteral("NEW_ID"), false, 80));
    FCode = AjouterChampType(Creer<TChampImportDiplomeOV>(QStringLiteral("CODE"), false, 255));
    FLibLong = AjouterChampType(Creer<TChampImportString>(QStringLiteral("LIBLONG"), false, 73));
    FFamille = AjouterChampType(Creer<TChampImportFamillesOV>(QStringLiteral("FAMILLES"), false, TypeGenreFamilles::GF_Classes));
    FEffectif = AjouterChampType(Creer<TChampImportInteger>(QStringLiteral("EFF_SAISI"), false));
    FMHJ = AjouterChampType(Creer<TChampImportDureeOV>(QStringLiteral("MHJ"), false));
    FMHH = AjouterChampType(Creer<TChampImportDureeOV>(QStringLiteral("MHH"), false));
    FCalend = AjouterChampType(Creer<TChampImportString>(QStringLiteral("CALENDRIER"), false, 30));
    // Declared before any base is known: the dialogs offer the cursus only with modules and
    // cursus on, and a run over a base without them reads them not. The names are needed once
    // the group is mapped.
    const auto liste = [](TChampImportListe*& AChamp, const char* ANom, bool AObligatoire) {
        // Creates one list field, stores its address in the member passed by reference and gives
        // up the ownership to the caller, so the three calls below fill the three cursus pointers
        // as they build the group.
        Possede<TChampImportListe> c = Creer<TChampImportListe>(QString::fromLatin1(ANom), AObligatoire, 255);
        AChamp = c.get();
        return c;
    };
    AjouterChamp(TChampImportExport::CreateComposite(
        QStringLiteral("CURSUS"),
        ListeChamps(liste(FCursusCod, "CODECURSUS", false), liste(FCursusNom, "NOMCURSUS", true),
                    liste(FCursusPer, "CALCURSUS", false)),
        false));
}

// Reads from the base what the lines will need: whether cursus are followed, how many places make
// an hour, and the look-up context of the families. It must run before the lines, since the two
// duration fields convert with the value set here.
void TImportPromotion::InitialiserImport(TCorrespondanceImport& ACorrespondance)
{
    TImportOV::InitialiserImport(ACorrespondance);
    const TParametresConfiguration* configuration = Base().ParametresConfiguration();
    FAvecCursus = configuration != nullptr && configuration->FModulesEtCursusActives;
    // A base without time settings counts one place per hour, which keeps the conversion defined.
    const uint32_t parHeure = Base().ParametresTemps() != nullptr ? Base().ParametresTemps()->PlacesParHeure() : 1;
    FMHJ->DefinirPlacesParHeure(parHeure);
    FMHH->DefinirPlacesParHeure(parHeure);
    // The families field receives a pointer to this context, so it lives in a member rather than
    // in a temporary, and it is set before the field's own initialisation.
    FContexteFamilles.emplace(Contexte());
    FFamille->SetContexte(&*FContexteFamilles);
    FFamille->InitialiserImport(ACorrespondance);
}

// The families field keeps its own counts while the lines are processed, so they are carried to
// the report here in one go; a count of zero adds no entry.
void TImportPromotion::ValiderEtTransfererImport(TCorrespondanceImport&, const TypeHandlerImportExport&)
{
    if (FFamille->NbCreationFamille() > 0)
        AjouterCreationEntite(cles_rapport::Famille, false, FFamille->NbCreationFamille());
    if (FFamille->NbCreationSousFamille() > 0)
        AjouterCreationEntite(cles_rapport::SousFamille, false, FFamille->NbCreationSousFamille());
}

// A field is given when its column is mapped and the line has a value in it. An empty cell
// therefore counts as absent, which is how stored values survive empty fields. Before ValiderTuple
// has stored the mapping, the answer is false for every field.
bool TImportPromotion::EstDonne(const TChampImport* AChamp) const
{
    return AChamp != nullptr && FCorrespondance != nullptr && FCorrespondance->ConcerneChamp(AChamp) &&
           AChamp->ValeurEstRenseignee();
}

bool TImportPromotion::ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport& ACorrespondance,
                                    const TypeHandlerImportExport& AHandlerErreur)
{
    // A simulation accepts the line before any look-up, because the look-ups below create what
    // they do not find.
    if (EnSimulation())
        return true;
    // Must come before the first EstDonne, which answers false without it.
    FCorrespondance = &ACorrespondance;
    const auto refuser = [&](const QString& ARaison) {
        return RefuserLigne(CodeImportPromotionRefusee, ARaison, ANumeroLigne, AHandlerErreur);
    };
    const QString identifiant = EstDonne(FIdent) ? FIdent->Val().trimmed() : QString();
    const bool avecNom = EstDonne(FNom);
    const bool avecCode = EstDonne(FCode);
    if (identifiant.isEmpty() && !avecNom)
        return refuser(LoadResString(GenresPromotions_RS_SansCle));

    // The article by its identifier; one the line's names contradict is refused.
    uint32_t article = 0;
    if (!identifiant.isEmpty()) {
        TypeRessource r;
        // The record comes back with the number, so the check of the names needs no second read.
        article = TrouverDiplomeParIdentifiant(Base(), identifiant, &r);
        if (article != 0 && avecNom) {
            const bool partie = EstPartie(r.Genre);
            const QString nom = partie ? FNom->Partie() : FNom->Diplome();
            const QString code = avecCode ? (partie ? FCode->Partie() : FCode->Diplome()) : QString();
            // One match is enough, since a differing name may be a renaming. With P of code c, the
            // line "uid-p;Q;c" passes on its code and Mettre then tries to rename P to Q; with
            // another code as well it would be refused.
            if (r.Nom != nom && r.Code != code)
                return refuser(LoadResString(GenresPromotions_RS_Contredite).arg(r.Nom));
        }
        // An unknown UID is fatal only when there is no name to fall back on; with a name the line
        // goes on to the look-up below, and Mettre may give the UID to the article found.
        if (article == 0 && !avecNom)
            return refuser(LoadResString(GenresPromotions_RS_Introuvable).arg(identifiant, MsgEchecSansRaison()));
    }

    // Else by its names, created when missing; the report counts the highest level created.
    if (article == 0) {
        const TypeReponseDiplome r =
            TrouverOuCreerDiplome(Contexte(), FNom->Genre(), FNom->Diplome(), avecCode ? FCode->Diplome() : QString(),
                                  FNom->Partition(), FNom->Partie(), avecCode ? FCode->Partie() : QString());
        // The chain stops at the first level created: "<P><Groupes>G3" counts one Diplome if P is
        // new, one Partition if only Groupes is, and one TD if both existed.
        if (r.Promotion.Cree)
            AjouterCreationEntite(cles_rapport::Diplome, true);
        else if (r.Partition.Cree)
            AjouterCreationEntite(cles_rapport::Partition, true);
        else if (r.Partie.Cree)
            AjouterCreationEntite(CleDeGenre(FNom->Genre()), true);
        if (r.Numero == 0) {
            // The look-up can report success and still give no number; the general text then
            // stands in for a missing reason.
            const QString raison = r.Statut ? MsgEchecSansRaison() : r.Statut.Message();
            return refuser(LoadResString(GenresPromotions_RS_Introuvable).arg(FNom->Val(), raison));
        }
        article = r.Numero;
        // A fresh article still needs the rest of the line, but the result of Mettre is only
        // tested for failure: the line is already counted as a creation and must not count as a
        // modification too.
        if (r.Promotion.Cree || r.Partition.Cree || r.Partie.Cree) {
            if (const TStatutOu<bool> mis = Mettre(article); !mis)
                return refuser(LoadResString(GenresPromotions_RS_ModificationRefusee).arg(FNom->Val(), mis.Message()));
            return true;
        }
    }

    // Kept from before the update so that a refusal names the article as it was stored, not by the
    // new name that was refused, and so that the modification is counted under its kind.
    TypeRessource avant;
    (void)Base().XiRessource()->TryGet(article, avant);
    const TStatutOu<bool> modifie = Mettre(article);
    if (!modifie)
        return refuser(LoadResString(GenresPromotions_RS_ModificationRefusee).arg(avant.Nom, modifie.Message()));
    if (modifie.Valeur())
        AjouterModificationEntite(CleDeGenre(avant.Genre), true);
    return true;
}

// Compares the line with the stored record and writes only what differs. The steps share the local
// record r, and a refusal by the service in the UID, record or label step ends the method at once
// with its status.
TStatutOu<bool> TImportPromotion::Mettre(uint32_t AArticle)
{
    bool modifie = false;
    TBaseXiOV& base = Base();
    IPtr<IServiceRessource> service = DonnerServiceRessource(base.ListeProxies());
    TypeRessource r;
    if (!base.XiRessource()->TryGet(AArticle, r))
        return TStatut::Echec(MsgEchecSansRaison());

    // 1. The UID: the new one, or the line's for an article that has none.
    const QString nouvelId = EstDonne(FNewId) ? FNewId->Val().trimmed() : QString();
    const QString ident = EstDonne(FIdent) ? FIdent->Val().trimmed() : QString();
    // A new UID replaces a different one, while the line's own UID only fills an empty one. An
    // article found by its name that already bears another UID keeps it.
    if ((!nouvelId.isEmpty() && nouvelId != r.Identifiant) || (!ident.isEmpty() && r.Identifiant.isEmpty())) {
        const QString valeur = nouvelId.isEmpty() ? ident : nouvelId;
        modifie = true;
        if (TStatut s = Appeler([&] { service->ModifierIdentifiant(AArticle, valeur); }); !s)
            return s;
        // Step 3 sends the whole record, so r must carry the new UID or the old one would go back
        // with it.
        r.Identifiant = valeur;
    }

    // 2. The line's names, by the article's level, and its calendar: the one it names, else the
    // one the article keeps (the base's default one when it has none), since a promotion follows
    // its cursus over its own calendar.
    const bool partie = EstPartie(r.Genre);
    const bool avecNom = EstDonne(FNom);
    const bool avecCode = EstDonne(FCode);
    const QString nom = avecNom ? (partie ? FNom->Partie() : FNom->Diplome()) : QString();
    const QString code = avecCode ? (partie ? FCode->Partie() : FCode->Diplome()) : QString();
    // Zero stands both for no calendar given and for a name that matches none; either way the
    // stored calendar is left alone.
    const uint32_t nomme = EstDonne(FCalend) ? TrouverCalendrier(base, FCalend->Val().trimmed()) : 0;
    const uint32_t calendrier = nomme != 0              ? nomme
                                : r.NumeroCalendrier != 0 ? r.NumeroCalendrier
                                                          : base.XiCalendrier()->NumeroDuCalendrierParDefaut();

    // 3. The record, when a value the line gives differs.
    const bool avecEffectif = EstDonne(FEffectif);
    const bool avecMHJ = EstDonne(FMHJ);
    const bool avecMHH = EstDonne(FMHH);
    // The same conversions serve the comparison and the assignment, so a value already stored is
    // not seen as a change. Negative input is brought to 0 before the cast: -5 would otherwise
    // become 4294967291.
    if ((!nom.isEmpty() && nom != r.Nom) || (!code.isEmpty() && code != r.Code) ||
        (avecEffectif && uint32_t(std::max(0, FEffectif->Val())) != r.EffectifSaisi) ||
        (avecMHJ && uint32_t(std::max(0, FMHJ->GetEnNombreDePlaces())) != r.MaxHeuresJour) ||
        (avecMHH && uint32_t(std::max(0, FMHH->GetEnNombreDePlaces())) != r.MaxHeuresHebdo) ||
        (nomme != 0 && nomme != r.NumeroCalendrier)) {
        if (!nom.isEmpty())
            r.Nom = nom;
        if (!code.isEmpty())
            r.Code = code;
        if (avecEffectif)
            r.EffectifSaisi = uint32_t(std::max(0, FEffectif->Val()));
        if (avecMHJ)
            r.MaxHeuresJour = uint32_t(std::max(0, FMHJ->GetEnNombreDePlaces()));
        if (avecMHH)
            r.MaxHeuresHebdo = uint32_t(std::max(0, FMHH->GetEnNombreDePlaces()));
        if (nomme != 0)
            r.NumeroCalendrier = nomme;
        modifie = true;
        if (TStatut s = Appeler([&] { service->Modifier(AArticle, r); }); !s)
            return s;
    }

    // 4. The promotion's cursus.
    if (FAvecCursus && r.Genre == TypeGenreRessource::Classe && EstDonne(FCursusNom))
        AffecterCursus(AArticle, calendrier);

    // 5. The long label, a modification only when it differs.
    if (EstDonne(FLibLong) && base.XiLibelleClasse()->NomCompletDeClasseNumero(AArticle) != FLibLong->Val()) {
        // Required by the call's signature; the number it receives is not used.
        uint32_t cree = 0;
        modifie = true;
        if (TStatut s = Appeler([&] { service->AjouterLibelleClasse(AArticle, FLibLong->Val(), false, cree); }); !s)
            return s;
    }

    // 6. The families.
    if (EstDonne(FFamille))
        FFamille->CreerEtAssocierFamilles(AArticle);
    // Cursus and families do not set this flag, so a line that changes nothing else is not counted
    // as a modification.
    return modifie;
}

// Applies the line's cursus one by one, in the order of the list, over the calendar chosen by
// Mettre. It is called after the record was written, so a newly named calendar is already the
// promotion's own.
void TImportPromotion::AffecterCursus(uint32_t APromotion, uint32_t ACalendrier)
{
    TBaseXiOV& base = Base();
    const bool avecCode = EstDonne(FCursusCod);
    const bool avecPeriode = EstDonne(FCursusPer);
    const int32_t nombre = FCursusNom->NbValeurs();
    // The lists are read in parallel by index, so a length that differs makes the pairing
    // unknowable: two names with one code assign nothing.
    if ((avecCode && FCursusCod->NbValeurs() != nombre) || (avecPeriode && FCursusPer->NbValeurs() != nombre))
        return;
    TypeCalendrier calendrier;
    const bool avecCalendrier = ACalendrier != 0 && base.XiCalendrier()->TryGet(ACalendrier, calendrier);
    IPtr<IServiceRessourceCursus> service = DonnerServiceRessourceCursus(base.ListeProxies());
    TXiRessourceCursus* affectations = base.XiRessourceCursus();
    for (int32_t i = 0; i < nombre; ++i) {
        const TypeReponseRecherche cursus =
            TrouverOuCreerCursus(Contexte(), FCursusNom->GetValeur(i), avecCode ? FCursusCod->GetValeur(i) : QString());
        CompterCreation(cles_rapport::Cursus, cursus.Cree);
        if (cursus.Numero == 0)
            continue;
        // Zero means the whole year. It stays when no period is given, when the calendar cannot be
        // read and when the text matches none of its periods.
        uint32_t periode = 0;
        if (avecPeriode && avecCalendrier) {
            const QString texte = FCursusPer->GetValeur(i);
            // Periods are numbered from 1: with S1 and S2 as labels, "S2" is found at index 1 and
            // gives 2, while "S9" leaves 0. Empty text is ruled out so that it cannot match an
            // unnamed period.
            for (size_t p = 0; p < calendrier.LibPeriodes.size(); ++p)
                if (!texte.isEmpty() && calendrier.LibPeriodes[p] == texte)
                    periode = uint32_t(p + 1);
        }
        // The promotion's assignments: a whole-year one gives way to any other; a cursus it
        // follows already is assigned again only when its period or calendar changes.
        bool anneeEntiere = false, autreCursusAnneeEntiere = false;
        std::optional<TypeRessourceCursus> celleCi;
        // Read again for each cursus of the line, because the previous one may have added or
        // removed assignments.
        for (const uint32_t n : affectations->NumerosArticlesDeRessourceNumero(APromotion)) {
            TypeRessourceCursus a;
            if (!affectations->TryGet(n, a))
                continue;
            if (a.PeriodeCalendrier == 0) {
                anneeEntiere = true;
                autreCursusAnneeEntiere = autreCursusAnneeEntiere || a.NumeroCursus != cursus.Numero;
            }
            if (a.NumeroCursus == cursus.Numero)
                celleCi = a;
        }
        const auto enleverTout = [&] {
            (void)Appeler([&] { (void)service->EnleverTousLesCursusDeLaRessource(APromotion, TypeOptionOperationTableau::OOT_ContinuerSiErreur); });
        };
        bool affecter = false;
        // For "Licence,Master" without periods, Licence is assigned to the whole year first;
        // Master then finds it there, clears it and takes its place, so the last one remains.
        if (anneeEntiere && (periode != 0 || autreCursusAnneeEntiere)) {
            enleverTout();
            affecter = true;
        } else if (!celleCi) {
            affecter = true;
        } else if (periode != 0) {
            // The same cursus over the same period and calendar is left untouched, so importing
            // the line again writes nothing here.
            affecter = celleCi->PeriodeCalendrier != periode || celleCi->NumeroCalendrier != ACalendrier;
        } else {
            // The cursus is already followed and now comes without a period: the promotion's
            // assignments are cleared and it is assigned again for the whole year.
            enleverTout();
            affecter = true;
        }
        if (affecter) {
            uint32_t cree = 0;
            (void)Appeler([&] { service->AffecterUnCursusALaRessource(APromotion, cursus.Numero, ACalendrier, periode, cree); });
        }
    }
}

} // namespace orv
