/*
 * Turns room booking requests into sorted table rows, keeps them up to date and gives the text and
 * tooltip rule of each cell. ListeFiltree picks the request numbers, RemplirLignes makes a row for
 * them, and CalculerColonne then works on a row in two modes: the sort key alone, or the values a
 * cell shows. CompareIndexTriSelonColonne reads what the key mode wrote, so the two must agree on
 * every column. An update passes through MettreAJourLignes, which lends its set of addressed
 * requests to MettreAJourLignesNumero through FAdresseesAMoi for the length of the call. FComptees
 * carries the count from one filling to the following updates.
 */
#include "screens/demandes/lignes/AffichageListeDemandeReservation.h"

#include "domain/referentiel/CopieUtilisateur.h"
#include "platform/rtl/Format.h"
#include "screens/demandes/lignes/CellulesDemandes.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/requetes/RequetesDemandeReservation.h"

#include <algorithm>

namespace orv {

namespace {

using Col = TypeColonneDemandeReservation;
using E = TypeEtatDemandeReservation;

// The weeks of two requests: equal sets compare equal; otherwise, at the first week present in
// one set only, the request that has it comes first.
int32_t ComparerSemaines(const TypeDomaine& A, const TypeDomaine& B)
{
    // The exclusive or keeps the weeks held by one side only. With A = 1010 and B = 0110 in binary
    // it gives 1100; the lowest bit of that, 0100, belongs to B, so the result is 1 and B comes
    // first.
    const uint64_t difference = A.Masquee() ^ B.Masquee();
    if (difference == 0)
        return 0;
    // A value ANDed with its two's complement negation keeps its lowest set bit alone. The
    // arithmetic is unsigned, so it wraps without undefined behaviour.
    const uint64_t premiere = difference & (~difference + 1);
    return (A.Masquee() & premiere) != 0 ? -1 : 1;
}

// The columns sorted on CleTri. CalculerColonne must fill cle for each column named here,
// otherwise its rows all get the key of an empty text, and CompareIndexTriSelonColonne must leave
// them to its default case. MasqueRecherche also relies on this list to build a text key from what
// is typed.
bool EstColonneTexte(Col AColonne)
{
    switch (AColonne) {
    case Col::ColEnseignantDR:
    case Col::ColTypologieDR:
    case Col::ColDiplomeDR:
    case Col::ColMatiereDR:
    case Col::ColFamilleDR:
    case Col::ColSiteDR:
    case Col::ColSalleDR:
    case Col::ColSalleAffecteesDR:
    case Col::ColDestinataireDR:
    case Col::ColEtatDR:
    case Col::ColTraiterPar:
    case Col::ColCommentaireDemandeur:
    case Col::ColMotifTransfert:
    case Col::ColTransfererPar:
        return true;
    default:
        return false;
    }
}

} // namespace

// ABase is copied, so replacing a pointer in the caller's structure later has no effect here;
// ATextes is held by reference.
TAffichageListeDemandeReservation::TAffichageListeDemandeReservation(const TBaseListeDemandes& ABase,
                                                                     ITextesListeDemandes& ATextes, C AColTri,
                                                                     const TEnsembleColonnesLignes& AColDemandesVisibles)
    : TMere(ABase.Demandes, AColTri, Col::ColBidonDR, AColDemandesVisibles, NombreColonnesDemandeReservation), FBase(ABase),
      FTextes(ATextes)
{
}

// ---- filling

void TAffichageListeDemandeReservation::Initialiser(TypeEnsembleEtatDemandeReservation AEtats,
                                                    TypeAffichageDestinataireDemandeReservation AAffDest,
                                                    const TypeAdministre& AAdministre, bool AAvecNonExtrait)
{
    // The filter is stored before the base class runs, because ListeFiltree reads these three
    // fields (FAdministre through DestinatairesFiltre) and would otherwise select with the
    // previous filter.
    FEtats = AEtats;
    FAffDest = AAffDest;
    FAdministre = AAdministre;
    TMere::Initialiser(AAvecNonExtrait);
}

void TAffichageListeDemandeReservation::InitialiserSelection(const std::vector<uint32_t>& ANumeros)
{
    // Numbers that are zero, unknown or already given a row are left out of ajoutees, so the count
    // matches the rows made. The filter fields keep their values.
    const std::vector<uint32_t> ajoutees = RemplirSelection(ANumeros);
    FComptees = std::unordered_set<uint32_t>(ajoutees.begin(), ajoutees.end());
}

TypeTableauAdministre TAffichageListeDemandeReservation::DestinatairesFiltre() const
{
    // The list always starts with FAdministre itself. The group is added only for a user whose
    // copy is found and has a nonzero group number; with no Copies table the filter falls back to
    // the user alone.
    TypeTableauAdministre destinataires{FAdministre};
    TypeCopieUtilisateur copie;
    if (FAdministre.Genre == TypeGenreAdministre::User && FBase.Copies
        && FBase.Copies->TryGet(FAdministre.NumeroAdministre, copie) && copie.NoCopieGroupe != 0)
        destinataires.push_back(TypeAdministre{TypeGenreAdministre::Grp, copie.NoCopieGroupe});
    return destinataires;
}

std::vector<uint32_t> TAffichageListeDemandeReservation::ListeFiltree(bool AExtraits) const
{
    // Without a recipient filter the request table answers directly from the state filter;
    // otherwise the query also matches the recipients. AExtraits comes first in one call and last
    // in the other.
    if (FAffDest == TypeAffichageDestinataireDemandeReservation::add_Toutes)
        return FBase.Demandes->ListeDemandeReservation(AExtraits, FEtats, DomainePlein);
    return FBase.Requetes->ListeDemandeReservationParDestinataire(DestinatairesFiltre(), TDateTime(), DomainePlein,
                                                                  FEtats, AExtraits);
}

void TAffichageListeDemandeReservation::RemplirLignes()
{
    // Both lists are read even when the non-extracted rows are not shown, because the count covers
    // them too: 3 extracted requests and 2 others give a count of 5, with 3 rows if
    // AvecNonExtrait() is false. Being a set, FComptees counts a number once.
    const std::vector<uint32_t> extraites = ListeFiltree(true);
    const std::vector<uint32_t> autres = ListeFiltree(false);
    FComptees.clear();
    FComptees.insert(extraites.begin(), extraites.end());
    FComptees.insert(autres.begin(), autres.end());
    DefinirNombreExtraitEtNonExtrait(uint32_t(FComptees.size()));
    // The index sorts once, after every row is made.
    IndexTri->SetEnabled(false);
    // Extracted requests are added first, so among rows with equal keys they stay ahead of the
    // others.
    for (uint32_t n : extraites)
        AjouterLigne(n);
    if (AvecNonExtrait())
        for (uint32_t n : autres)
            AjouterLigne(n);
    IndexTri->SetEnabled(true);
}

std::vector<uint32_t> TAffichageListeDemandeReservation::NumerosArticlesMetier(bool AExtraits)
{
    return ListeFiltree(AExtraits);
}

bool TAffichageListeDemandeReservation::InitialiserLigne(uint32_t ANumero, T& ALigne)
{
    // Starting from an empty row drops every value computed for an earlier state of the request.
    // The result is true even when the request is not found; DemandeExiste then stays false and
    // keeps the columns from being computed.
    ALigne = T();
    ALigne.Numero = ANumero;
    ALigne.DemandeExiste = FBase.Demandes->TryGet(ANumero, ALigne.DemandeReservation);
    return true;
}

// ---- updates

bool TAffichageListeDemandeReservation::Passe(uint32_t ANumero,
                                              const std::unordered_set<uint32_t>& AAdresseesAMoi) const
{
    TypeDemandeReservation d;
    if (!FBase.Demandes->TryGet(ANumero, d) || !d.EstExtrait)
        return false;
    // The filter callback is asked again for each request, so the states tested are those set now,
    // which may differ from FEtats.
    const TypeEnsembleEtatDemandeReservation etats = FBase.EtatsAffiches ? FBase.EtatsAffiches() : FEtats;
    if (!etats.Contient(d.EtatDemande))
        return false;
    // The set counts only under a recipient filter; with add_Toutes it is left empty and never
    // consulted.
    return FAffDest == TypeAffichageDestinataireDemandeReservation::add_Toutes || AAdresseesAMoi.count(ANumero) != 0;
}

void TAffichageListeDemandeReservation::MettreAJourLignes(const std::vector<uint32_t>& ANumeros)
{
    // The addressed requests are queried once for the whole batch, so that Passe needs only a set
    // lookup for each number.
    std::unordered_set<uint32_t> adressees;
    if (FAffDest == TypeAffichageDestinataireDemandeReservation::add_MonGroupeEtMoi) {
        const std::vector<uint32_t> r = ListeFiltree(true);
        adressees.insert(r.begin(), r.end());
    }
    // The sort index stays on: it places the rows changed here at its next read, so an update of a
    // few rows costs the same in a table of any size (switched off, it would offer every row again).
    FAdresseesAMoi = &adressees;
    // FAdresseesAMoi points to a local set, hence valid only during this call; it is cleared
    // straight afterwards so that no later call reads a destroyed set.
    TMere::MettreAJourLignes(ANumeros);
    FAdresseesAMoi = nullptr;
    // The count under the filter of the last filling: the requests given are counted again;
    // the requests addressed to the user are counted again whole.
    if (FAffDest == TypeAffichageDestinataireDemandeReservation::add_Toutes) {
        // Erasing before testing handles a request that is gone or has changed state as well as
        // one that still matches. With {5, 12} counted and 12 now in a state outside FEtats, {5}
        // remains and the count is 1. A number given twice does no harm.
        for (uint32_t n : ANumeros) {
            FComptees.erase(n);
            TypeDemandeReservation d;
            if (FBase.Demandes->TryGet(n, d) && FEtats.Contient(d.EtatDemande))
                FComptees.insert(n);
        }
    } else {
        // A change to a request can alter its recipients, so this branch takes the fresh extracted
        // set and adds the non-extracted requests rather than adjusting number by number.
        FComptees = adressees;
        for (uint32_t n : ListeFiltree(false))
            FComptees.insert(n);
    }
    DefinirNombreExtraitEtNonExtrait(uint32_t(FComptees.size()));
}

void TAffichageListeDemandeReservation::MettreAJourLignesNumero(uint32_t ANumero)
{
    // Stands in for the addressed set when no MettreAJourLignes is running. Under a recipient
    // filter no request is found in it, so none passes.
    static const std::unordered_set<uint32_t> aucune;
    if (!Passe(ANumero, FAdresseesAMoi ? *FAdresseesAMoi : aucune)) {
        RetirerLignesDe(ANumero);
        return;
    }
    TMere::MettreAJourLignesNumero(ANumero);
}

// ---- columns

void TAffichageListeDemandeReservation::SetColTri(C AColonne)
{
    // The index returns to the state it had on entry, so a caller that had already switched it off
    // does not get it switched on here.
    const bool actif = IndexTri->Enabled();
    IndexTri->SetEnabled(false);
    // The new column is set before any row is written back, since CalculerColonne compares against
    // ColTri() to decide whether it may replace CleTri.
    SetColTri1(AColonne);
    // Only the rows already drawn are copied and written back: the others (most of a long list)
    // get every column when they are first drawn.
    for (uint32_t n : this->NumerosArticles()) {
        const TArticle<T>* article = this->GetArticle(n);
        if (article && article->Contenu.EstCalcule) {
            // The stored row is read through a const pointer; the change is made on a copy and
            // handed to ModifierArticle, so that the table itself carries out the modification.
            // Clearing EstCalcule makes the row's texts be computed again at its next read.
            T ligne = article->Contenu;
            ligne.EstCalcule = false;
            this->ModifierArticle(n, ligne);
        }
    }
    if (actif)
        IndexTri->SetEnabled(true);
}

void TAffichageListeDemandeReservation::InitialiserValeurNecessairePourColTri(T& ALigne, C AColonne)
{
    // The last argument asks for the key alone, which spares the texts and colours that sorting
    // does not use. A row whose request is gone keeps its default values.
    if (ALigne.DemandeExiste && AColonne != Col::ColBidonDR)
        CalculerColonne(ALigne, AColonne, false);
}

void TAffichageListeDemandeReservation::InitialiserValeursCommunesPourAffichage(T& ALigne)
{
    // The request is read again here, so the cells show its present content rather than the copy
    // made with the row. If it is gone, the method stops before the right to modify is evaluated.
    ALigne.DemandeExiste = FBase.Demandes->TryGet(ALigne.Numero, ALigne.DemandeReservation);
    if (!ALigne.DemandeExiste)
        return;
    // The state is tested first, so FTextes is asked about the user's right only for a pending
    // request.
    ALigne.EstModifiable =
        ALigne.DemandeReservation.EtatDemande == E::tdrDemandeAttente && FTextes.EstModifiable(ALigne.Numero);
}

void TAffichageListeDemandeReservation::InitialiserValeursNecessairesPourAffichage(T& ALigne, C AColonne)
{
    if (ALigne.DemandeExiste)
        CalculerColonne(ALigne, AColonne, true);
}

void TAffichageListeDemandeReservation::CalculerColonne(T& L, C AColonne, bool APourAffichage)
{
    const TypeDemandeReservation& d = L.DemandeReservation;
    const uint32_t n = L.Numero;
    // When this is false, the values that depend on the course are reset to empty or zero instead
    // of being requested from FTextes, so nothing from an earlier computation lingers in the row.
    const bool cours = CoursDeDemandeLisible(d);
    QString cle;
    switch (AColonne) {
    case Col::ColDateDR:
        // Sorting by date reads DateDemande from the request itself, so the key mode has nothing
        // to compute here.
        if (APourAffichage) {
            L.StrDate = FTextes.DateEtHeure(d.DateDemande);
            L.DureeEtPlace = cours ? FTextes.PlacesEtDurees(n) : TPlaceEtDureeDynArray{};
        }
        break;
    case Col::ColEnseignantDR:
        L.Demandeur = FTextes.Demandeur(d);
        cle = L.Demandeur;
        if (APourAffichage)
            L.CouleurDemandeur = FTextes.CouleurDemandeur(d);
        break;
    case Col::ColDureeDR:
        // Computed in both modes because the comparison takes the first element of this list as
        // its key, for the duration as for the slot.
        L.DureeEtPlace = cours ? FTextes.PlacesEtDurees(n) : TPlaceEtDureeDynArray{};
        if (APourAffichage) {
            // A duration of 0 is shown as an empty text.
            const uint32_t duree = cours ? FTextes.Duree(n) : 0;
            L.StrDuree = duree == 0 ? QString() : FTextes.TexteDuree(duree);
            L.InfosCours = d.NumeroCours != 0 && cours ? FTextes.InfosCours(d.NumeroCours) : TypeInfosCoursDemande{};
        }
        break;
    case Col::ColPlaceDR:
        L.DureeEtPlace = cours ? FTextes.PlacesEtDurees(n) : TPlaceEtDureeDynArray{};
        if (APourAffichage)
            L.StrCreneau = cours ? FTextes.CreneauDemande(n) : QString();
        break;
    case Col::ColTypologieDR:
        // The single typology name serves as the sort key, while the cell's text is built from the
        // whole ListeTypologie, loaded for display only.
        L.NomEtCouleurTypologie = cours ? FTextes.Typologie(n) : TypeNomEtCouleur{};
        cle = L.NomEtCouleurTypologie.Nom;
        if (APourAffichage)
            L.ListeTypologie = cours ? FTextes.Typologies(n) : std::vector<uint32_t>{};
        break;
    case Col::ColDiplomeDR:
        L.ListeDiplome = FTextes.Diplomes(n);
        L.Diplome = JoindreNomsCellule(L.ListeDiplome);
        cle = L.Diplome;
        break;
    case Col::ColMatiereDR:
        L.NomEtCouleurMatiere = cours ? FTextes.Matiere(n) : TypeNomEtCouleur{};
        cle = L.NomEtCouleurMatiere.Nom;
        if (APourAffichage)
            L.ParamsAffMatieres = FTextes.ParametresMatieres();
        break;
    // Both the comparison and the text read Effectif directly from the request, so there is
    // nothing to prepare.
    case Col::ColCapaciteDR:
        break;
    case Col::ColFamilleDR:
        L.Familles = FTextes.SousFamilles(n);
        cle = L.Familles;
        break;
    case Col::ColSiteDR:
        L.NomEtCouleurSite = d.NumeroSite != 0 ? FTextes.Site(d.NumeroSite) : TypeNomEtCouleur{};
        cle = L.NomEtCouleurSite.Nom;
        break;
    case Col::ColCalendrierEtPeriodeDR:
        L.CalendrierEtPeriode = FTextes.CalendrierEtPeriode(n);
        // Periode is what the comparison uses; the text beside it is only shown, which is why this
        // column sets no cle.
        L.Periode = d.DomaineDemande;
        break;
    case Col::ColSalleDR:
        L.ListeSalle = FTextes.SallesDemandees(n);
        L.SallesDemandees = JoindreNomsCellule(L.ListeSalle);
        cle = L.SallesDemandees;
        break;
    case Col::ColCompareSalleDR:
        L.CompareDemandeCoursSalle = cours ? FTextes.ComparaisonCoursSalle(n) : 0;
        break;
    case Col::ColSalleAffecteesDR:
        L.SallesAffectees = cours ? FTextes.SallesAffectees(n) : QString();
        cle = L.SallesAffectees;
        break;
    case Col::ColDestinataireDR:
        L.ListeDestinataires = FTextes.Destinataires(n);
        L.Destinataires = JoindreNomsDestinataires(L.ListeDestinataires);
        cle = L.Destinataires;
        break;
    case Col::ColEtatDR:
        L.StrEtatDemande = FTextes.TexteEtat(d.EtatDemande);
        cle = L.StrEtatDemande;
        break;
    case Col::ColDateTraitement:
        if (APourAffichage)
            L.StrDateTraitement = FTextes.DateEtHeure(d.DateReponse);
        break;
    case Col::ColTraiterPar:
        L.TraiterPar = FTextes.TraiteePar(d);
        cle = L.TraiterPar;
        // A cancelled request counts as having a known user, so TexteColonne shows its TraiterPar
        // text plainly and AutoriserHint does not force a tooltip for it.
        if (APourAffichage)
            L.TraiteeParExisteDansTableUtilisateur =
                d.EtatDemande == E::tdrDemandeAnnulee || (d.TraiteePar != 0 && FTextes.UtilisateurExiste(d.TraiteePar));
        break;
    case Col::ColCommentaireDemandeur:
        L.CommentaireDemandeurComplet = d.CommentaireDemandeur;
        // The cell gets a shortened text, and the call sets the flag that AutoriserHint reads
        // later. The key is built from the shortened text, so two comments that differ only in the
        // part left out sort as equal.
        L.CommentaireDemandeur = PremiereLigneCellule(d.CommentaireDemandeur, L.CommentaireDemandeurEstTronque);
        cle = L.CommentaireDemandeur;
        break;
    case Col::ColMotifTransfert:
        L.MotifTransfertComplet = d.MotifTransfert;
        L.MotifTransfert = PremiereLigneCellule(d.MotifTransfert, L.MotifTransfertEstTronque);
        cle = L.MotifTransfert;
        break;
    case Col::ColTransfererPar:
        L.TransfererPar = FTextes.TransfereePar(d);
        cle = L.TransfererPar;
        if (APourAffichage)
            L.TransfererParExisteDansTableUtilisateur =
                !L.TransfererPar.isEmpty() && d.TransfererPar != 0 && FTextes.UtilisateurExiste(d.TransfererPar);
        break;
    case Col::ColBidonDR:
        break;
    }
    // All text columns share the one CleTri field. When the list is sorted by site, computing the
    // state column for display must leave the key alone, or the row would be compared on its state
    // against the sites of other rows. The key mode always writes it, because there the column
    // asked for is the one being sorted.
    if (!APourAffichage || AColonne == ColTri())
        if (EstColonneTexte(AColonne))
            L.CleTri = CleTriTexte(cle);
}

int32_t TAffichageListeDemandeReservation::CompareIndexTriSelonColonne(const T& A, const T& B, C AColonne) const
{
    // Both rows must already hold the key of AColonne. One of them may be a search mask from
    // MasqueRecherche, in which only the field read for that column is filled.
    const TypeDemandeReservation& a = A.DemandeReservation;
    const TypeDemandeReservation& b = B.DemandeReservation;
    switch (AColonne) {
    case Col::ColBidonDR:
        return 0;
    case Col::ColDateDR:
        return ComparerValeursCellules(a.DateDemande.Valeur(), b.DateDemande.Valeur());
    case Col::ColDateTraitement:
        return ComparerValeursCellules(a.DateReponse.Valeur(), b.DateReponse.Valeur());
    case Col::ColCapaciteDR:
        return ComparerValeursCellules(a.Effectif, b.Effectif);
    case Col::ColDureeDR:
    case Col::ColPlaceDR: {
        // A row without any duration or slot sorts as 0; with several, only the first element
        // decides.
        const auto valeur = [AColonne](const T& L) -> uint32_t {
            if (L.DureeEtPlace.empty())
                return 0;
            return AColonne == Col::ColDureeDR ? L.DureeEtPlace.front().Duree : L.DureeEtPlace.front().Place;
        };
        return ComparerValeursCellules(valeur(A), valeur(B));
    }
    case Col::ColCalendrierEtPeriodeDR:
        return ComparerSemaines(A.Periode, B.Periode);
    case Col::ColCompareSalleDR:
        return ComparerValeursCellules(A.CompareDemandeCoursSalle, B.CompareDemandeCoursSalle);
    // Reached by the columns of EstColonneTexte, whose keys are in CleTri.
    default:
        return ComparerClesTri(A.CleTri, B.CleTri);
    }
}

bool TAffichageListeDemandeReservation::ColonneDeNom(const QString& ANom, C& AColonne) const
{
    return ColonneDemandeDeNom(ANom, AColonne);
}

// ---- rows and hints

int32_t TAffichageListeDemandeReservation::GetRangPourParseur(const QString& AChaine)
{
    // The search by halves is valid only on rows ordered by the column searched, hence the current
    // sort column. With keys b, d, f, h and "e" typed, it tests rank 3 (f, not below), then rank 2
    // (d, below), and returns 3; "z" returns 4, the last row.
    return RangParMoities(AChaine, ColTri());
}

bool TAffichageListeDemandeReservation::MasqueRecherche(const QString& AChaine, C AColonne, T& AMasque) const
{
    if (EstColonneTexte(AColonne) || AColonne == Col::ColCalendrierEtPeriodeDR) {
        // This column is ordered by its set of weeks, which typed text does not supply, so the
        // search is refused.
        if (AColonne == Col::ColCalendrierEtPeriodeDR)
            return false;
        // The typed text goes through the same key function as the rows, so both sides are
        // compared in the same form.
        AMasque.CleTri = CleTriTexte(AChaine);
        return true;
    }
    if (AColonne == Col::ColDureeDR) {
        uint32_t places = 0;
        if (!FTextes.DureeTapee(AChaine, places))
            return false;
        // The typed duration is wrapped in a one-element list because the comparison looks at the
        // first element of DureeEtPlace.
        AMasque.DureeEtPlace = {TypePlaceEtDuree{0, places, TypeDomaine()}};
        return true;
    }
    // The number is written into the mask's request, where the comparison reads it; an entry that
    // EffectifTape rejects makes the column unsearchable for that text.
    if (AColonne == Col::ColCapaciteDR)
        return EffectifTape(AChaine, AMasque.DemandeReservation.Effectif);
    // Dates, slots and the room comparison end here, and RangParMoities turns this false into -1.
    return false;
}

QString TAffichageListeDemandeReservation::TexteColonne(const T& L, C AColonne) const
{
    // Most texts below come from fields filled by the display mode of CalculerColonne, so the row
    // must have been completed first, as GetIndexTri does; otherwise they are empty.
    const TypeDemandeReservation& d = L.DemandeReservation;
    const bool attente = d.EtatDemande == E::tdrDemandeAttente;
    static const QString finDeLigne = QStringLiteral("\r\n");
    switch (AColonne) {
    case Col::ColDateDR:
        return L.StrDate;
    case Col::ColEnseignantDR:
        return L.Demandeur;
    case Col::ColDureeDR: {
        QStringList r;
        // One line for each element, whereas StrDuree holds a single duration for the request.
        for (const TypePlaceEtDuree& p : L.DureeEtPlace)
            r << FTextes.TexteDuree(p.Duree);
        return r.join(finDeLigne);
    }
    case Col::ColPlaceDR: {
        QStringList r;
        for (const TypePlaceEtDuree& p : L.DureeEtPlace)
            r << FTextes.Creneau(p);
        return r.join(finDeLigne);
    }
    case Col::ColTypologieDR: {
        QStringList r;
        for (uint32_t t : L.ListeTypologie)
            r << FTextes.NomTypologie(t);
        return r.join(finDeLigne);
    }
    case Col::ColDiplomeDR:
        return L.Diplome;
    case Col::ColMatiereDR:
        return L.NomEtCouleurMatiere.Nom;
    case Col::ColCapaciteDR:
        return QString::number(d.Effectif);
    case Col::ColFamilleDR:
        return L.Familles;
    case Col::ColSiteDR:
        return d.NumeroSite != 0 ? L.NomEtCouleurSite.Nom : QString();
    case Col::ColCalendrierEtPeriodeDR:
        return L.CalendrierEtPeriode;
    case Col::ColSalleDR:
        return L.SallesDemandees;
    case Col::ColSalleAffecteesDR:
        return L.SallesAffectees;
    case Col::ColDestinataireDR:
        return L.Destinataires;
    case Col::ColCompareSalleDR:
        return FTextes.TexteComparaison(L.CompareDemandeCoursSalle);
    case Col::ColEtatDR:
        // A pending request without a course shows this message in place of its state. Its sort
        // key is still made from StrEtatDemande, so it sorts among the pending requests.
        if (attente && d.NumeroCours == 0)
            return Txt_(u"ErcListeDEmandeReservationAucunCoursAssocie");
        return L.StrEtatDemande;
    case Col::ColDateTraitement:
        // While the request is pending the date stays blank, whatever DateReponse holds.
        return attente ? QString() : L.StrDateTraitement;
    case Col::ColTraiterPar:
        // The name is wrapped in a message when a processing user is recorded but was not found in
        // the user table. AutoriserHint tests the same condition, so the two must change together.
        if (d.TraiteePar != 0 && !L.TraiteeParExisteDansTableUtilisateur)
            return Format(Txt_(u"SupConstUtilisateurOuProfilPasUtilisateurReseau"), {L.TraiterPar});
        return L.TraiterPar;
    case Col::ColCommentaireDemandeur:
        // The complete comment is returned here, not the shortened one held for the cell.
        return L.CommentaireDemandeurComplet;
    case Col::ColMotifTransfert:
        return L.MotifTransfertComplet;
    case Col::ColTransfererPar:
        return L.TransfererPar;
    case Col::ColBidonDR:
        break;
    }
    return {};
}

bool TAffichageListeDemandeReservation::AutoriserHint(const QString& ANomColonne, uint32_t ALigne)
{
    C colonne{};
    T L;
    // GetIndexTri completes the row, so the flags read below are up to date. An unknown column
    // name or a rank without a row gives no tooltip.
    if (!ColonneDemandeDeNom(ANomColonne, colonne) || !GetIndexTri(ALigne, L))
        return false;
    switch (colonne) {
    // The texts of these columns can run over several lines, one for each slot or typology, so the
    // tooltip is allowed without looking at the row.
    case Col::ColDureeDR:
    case Col::ColPlaceDR:
    case Col::ColTypologieDR:
        return true;
    case Col::ColTraiterPar:
        return L.DemandeReservation.TraiteePar != 0 && !L.TraiteeParExisteDansTableUtilisateur;
    case Col::ColCommentaireDemandeur:
        return L.CommentaireDemandeurEstTronque;
    case Col::ColMotifTransfert:
        return L.MotifTransfertEstTronque;
    default:
        return false;
    }
}

} // namespace orv
