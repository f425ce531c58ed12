#include "printing/grille/CoursDansGrille.h"

#include "platform/rtl/Possede.h"
#include "printing/dessin/DessinImp.h"
#include "printing/grille/CoordsUtilesGrille.h"
#include "printing/grille/OptionsImprimableGrille.h"
#include "printing/plateforme/CanevasImp.h"

#include <algorithm>
#include <iterator>
#include <tuple>
#include <utility>
#include <vector>

namespace orv {

namespace {

struct TCoursNumerote
{
    uint32_t Numero = 0;
    TypeCoursImp Cours;
};

// The courses of the table in the order of one of its indexes, with their article numbers.
std::vector<TCoursNumerote> CoursDansOrdre(const TXiCoursImp& ATable, TIndexComparaison<TypeCoursImp>* AIndex)
{
    std::vector<TCoursNumerote> r;
    r.reserve(TXi::GetNombreArticles(&ATable));
    for (TypeIter<TypeCoursImp> it = AIndex->FromStart(); it.Avancer();)
        r.push_back({it.FSearch.FNumero, it.FArticle->Contenu});
    return r;
}

// The order in which the courses of a block take their lanes: by block, fortnight, ranks,
// place and duration, then by article number as the table's order puts equal keys.
bool AvantPourCouloirs(const TCoursNumerote* A, const TCoursNumerote* B)
{
    const TypeCoursImp& a = A->Cours;
    const TypeCoursImp& b = B->Cours;
    return std::tie(a.IdBlocHoraire, a.Frequence, a.RangChrono, a.RangAlpha, a.Place, a.Duree, A->Numero) <
           std::tie(b.IdBlocHoraire, b.Frequence, b.RangChrono, b.RangAlpha, b.Place, b.Duree, B->Numero);
}

// The place intervals [Debut, Fin) each lane of a block holds. The intervals of one lane never
// overlap and are kept sorted by start (then end), so the only one that may meet a new interval
// is the last one starting before the new one ends: a lane is tested in logarithmic time.
class TOccupationCouloirs
{
public:
    uint32_t NbCouloirs() const { return uint32_t(FCouloirs.size()); }
    void Vider() { FCouloirs.clear(); }

    bool Libre(uint32_t ACouloir, uint32_t ADebut, uint32_t AFin) const
    {
        if (ACouloir == 0 || ACouloir > NbCouloirs())
            return true;
        const std::vector<TIntervalle>& couloir = FCouloirs[ACouloir - 1];
        // The first interval starting at or after AFin; the one before it starts before AFin.
        auto suivant = std::lower_bound(couloir.begin(), couloir.end(), TIntervalle{AFin, 0});
        if (suivant == couloir.begin())
            return true;
        const TIntervalle& precedent = *std::prev(suivant);
        // An empty interval strictly inside [ADebut, AFin) meets it as well.
        return !(ADebut < precedent.second && precedent.first < AFin);
    }

    // The first lane where the interval is free; one past the last lane when none is.
    uint32_t PremierLibre(uint32_t ADebut, uint32_t AFin) const
    {
        uint32_t couloir = 1;
        while (couloir <= NbCouloirs() && !Libre(couloir, ADebut, AFin))
            ++couloir;
        return couloir;
    }

    void Occuper(uint32_t ACouloir, uint32_t ADebut, uint32_t AFin)
    {
        if (FCouloirs.size() < ACouloir)
            FCouloirs.resize(ACouloir);
        std::vector<TIntervalle>& couloir = FCouloirs[ACouloir - 1];
        const TIntervalle intervalle{ADebut, AFin};
        couloir.insert(std::upper_bound(couloir.begin(), couloir.end(), intervalle), intervalle);
    }

private:
    using TIntervalle = std::pair<uint32_t, uint32_t>;
    std::vector<std::vector<TIntervalle>> FCouloirs;
};

// Groups the courses, in the order of slot and place, into overlap blocks; linked courses that
// start before the chain ends, or right at its end, extend it.
void CalculerBlocs(std::vector<TCoursNumerote>& ACours, TCoordsUtilesGrille& ACoords)
{
    uint32_t compteur = 0;
    bool avecTranche = false;
    TypeTrancheImp tranche = 0;
    uint32_t finBloc = 0;
    for (size_t i = 0; i < ACours.size(); ++i) {
        TypeCoursImp& c = ACours[i].Cours;
        ACoords.AjouterPlaces(c.Place, c.Duree);
        if (avecTranche && c.Tranche == tranche && c.Place < finBloc) {
            finBloc = std::max(finBloc, c.Place + c.Duree);
        } else {
            ++compteur;
            avecTranche = true;
            tranche = c.Tranche;
            ACoords.AjouterTrancheRemplie(tranche);
            finBloc = c.Place + c.Duree;
        }
        c.IdBlocHoraire = compteur;
        if (c.IdLiaison != 0) {
            uint32_t finLiee = c.Place + c.Duree;
            for (size_t j = i + 1; j < ACours.size() && ACours[j].Cours.Tranche == tranche; ++j) {
                const TypeCoursImp& suivant = ACours[j].Cours;
                if (suivant.IdLiaison == c.IdLiaison && suivant.Place <= finLiee)
                    finLiee = std::max(finLiee, suivant.Place + suivant.Duree);
            }
            finBloc = std::max(finBloc, finLiee);
        }
    }
}

// Lays the courses of each block in lanes: each takes the first lane where its places are
// free, and a linked course draws the later courses of its link into its lane where they fit.
void CalculerCouloirs(std::vector<TCoursNumerote>& ACours)
{
    std::vector<TCoursNumerote*> cours;
    cours.reserve(ACours.size());
    for (TCoursNumerote& c : ACours)
        cours.push_back(&c);
    std::sort(cours.begin(), cours.end(), AvantPourCouloirs);
    TOccupationCouloirs couloirs;
    size_t debutBloc = 0;
    // Given lanes count in the number of lanes so that no course is drawn outside its slot.
    uint32_t couloirMaxDonne = 0;
    const auto terminerBloc = [&](size_t AFin) {
        const uint32_t nombre = std::max({uint32_t(1), couloirs.NbCouloirs(), couloirMaxDonne});
        const bool seul = AFin - debutBloc == 1;
        for (size_t k = debutBloc; k < AFin; ++k) {
            cours[k]->Cours.NombreCouloirs = nombre;
            cours[k]->Cours.SeulCours = seul;
        }
    };
    for (size_t i = 0; i < cours.size(); ++i) {
        TypeCoursImp& c = cours[i]->Cours;
        if (i == 0 || c.IdBlocHoraire != cours[i - 1]->Cours.IdBlocHoraire) {
            if (i != 0)
                terminerBloc(i);
            debutBloc = i;
            couloirs.Vider();
            couloirMaxDonne = 0;
        }
        if (c.NumeroCouloir != 0) {
            couloirMaxDonne = std::max(couloirMaxDonne, c.NumeroCouloir);
            continue;
        }
        const uint32_t fin = c.Place + c.Duree;
        const uint32_t couloir = couloirs.PremierLibre(c.Place, fin);
        c.NumeroCouloir = couloir;
        couloirs.Occuper(couloir, c.Place, fin);
        if (c.IdLiaison != 0) {
            for (size_t j = i + 1; j < cours.size() && cours[j]->Cours.IdBlocHoraire == c.IdBlocHoraire; ++j) {
                TypeCoursImp& lie = cours[j]->Cours;
                if (lie.IdLiaison == c.IdLiaison && lie.NumeroCouloir == 0 &&
                    couloirs.Libre(couloir, lie.Place, lie.Place + lie.Duree)) {
                    lie.NumeroCouloir = couloir;
                    couloirs.Occuper(couloir, lie.Place, lie.Place + lie.Duree);
                }
            }
        }
    }
    if (!cours.empty())
        terminerBloc(cours.size());
}

// Which times are written inside a course's box: its start unless it starts a day, its end
// unless it ends one, and the end moved when the hours break right after the course.
void HabillerHoraires(std::vector<TCoursNumerote>& ACours, const TCoordsUtilesGrille& ACoords)
{
    std::vector<uint32_t> debutsJour{ACoords.PlaceHoraireDebut()};
    std::vector<uint32_t> finsJour{ACoords.PlaceHoraireFin()};
    if (ACoords.BesoinLignePourJours())
        for (int32_t h = 1; h < ACoords.NbHoraires(); ++h)
            if (ACoords.Jour(-1, h) != ACoords.Jour(-1, h - 1)) {
                finsJour.push_back(ACoords.PlaceHoraire(h - 1));
                debutsJour.push_back(ACoords.PlaceHoraire(h));
            }
    const auto contient = [](const std::vector<uint32_t>& AEnsemble, uint32_t AValeur) {
        return std::find(AEnsemble.begin(), AEnsemble.end(), AValeur) != AEnsemble.end();
    };
    for (TCoursNumerote& n : ACours) {
        TypeCoursImp& c = n.Cours;
        c.HabillerHoraireDebut = !contient(debutsJour, c.Place);
        c.HabillerHoraireFin = !contient(finsJour, c.Place + c.Duree - 1);
        c.DeporterHoraireFin = ACoords.DiscontinuiteHeures(c.Place + c.Duree);
    }
}

} // namespace

TCoursDansGrille::TCoursDansGrille()
{
    RecreerTableCours();
}

TCoursDansGrille::~TCoursDansGrille() = default;

void TCoursDansGrille::RecreerTableCours()
{
    FTableCoursImp = FairePossede<TXiCoursImp>();
    FCoursCourant = false;
}

void TCoursDansGrille::SetCoordsUtiles(Possede<TCoordsUtilesGrille> ACoordsUtiles)
{
    FCoordsUtiles = std::move(ACoordsUtiles);
}

void TCoursDansGrille::FusionnerCours(const TOptionsImprimableGrille&, TypeCelluleCours&) {}

void TCoursDansGrille::PreparerFondCoursCourant(TCanevasImp& ACanvas, const TRect& ARect,
                                                const TOptionsImprimableGrille& AOptionsGrille)
{
    TColor fond = clWhite;
    TColor texte = clBlack;
    GetCouleursCoursCourant(AOptionsGrille, fond, texte);
    TDessinImp::PeindreRect(ACanvas, ARect, fond);
    TDessinImp::EncadrerRect(ACanvas, ARect, impTraitCadre);
    ACanvas.Police.Couleur = texte;
}

void TCoursDansGrille::PositionnerCoursDansGrille(const TOptionsImprimableGrille& AOptions)
{
    FCoordsUtiles->Reinitialiser();
    std::vector<TCoursNumerote> cours = CoursDansOrdre(*FTableCoursImp, FTableCoursImp->IndexParTranchePlaceEtNumeroCours);
    CalculerBlocs(cours, *FCoordsUtiles);
    FCoordsUtiles->ConfigurerUtiles(AOptions);
    CalculerCouloirs(cours);
    if (AOptions.HorairesAffiches == TypeAffichageHorairesImp::impHorairesDansCours && !cours.empty())
        HabillerHoraires(cours, *FCoordsUtiles);
    // The table is made again from the computed records, in the walk's order: its unique order
    // grows by appending and the others are sorted once at their first read, where changing
    // each record in place would move its entries in every order whose key changed (a cost
    // that grows with the number of courses for each of them).
    FTableCoursImp->Vider();
    for (const TCoursNumerote& c : cours)
        FTableCoursImp->CreerArticle(c.Cours);
    InitialiserParcours();
}

void TCoursDansGrille::InitialiserParcours()
{
    FCoursCourant = false;
}

bool TCoursDansGrille::CoursSuivant()
{
    TGestionCourant<TypeCoursImp>* curseur = FTableCoursImp->_Courant();
    TIndexComparaison<TypeCoursImp>* ordre = FTableCoursImp->IndexParTranchePlaceEtNumeroCours;
    FCoursCourant = FCoursCourant ? curseur->Avancer(ordre) : curseur->AccederAuPremier(ordre);
    return FCoursCourant;
}

bool TCoursDansGrille::EstVide() const
{
    return TXi::GetNombreArticles(FTableCoursImp.get()) == 0;
}

const TypeCoursImp& TCoursDansGrille::CoursCourant() const
{
    return FTableCoursImp->_Courant()->Contenu;
}

uint32_t TCoursDansGrille::NumeroCoursCourant() const
{
    return FCoursCourant ? CoursCourant().NumeroCours : 0;
}

TypeTrancheImp TCoursDansGrille::TrancheCoursCourant() const
{
    return FCoursCourant ? CoursCourant().Tranche : 0;
}

uint32_t TCoursDansGrille::DureeCoursCourant() const
{
    return FCoursCourant ? CoursCourant().Duree : 0;
}

TypeCelluleCours TCoursDansGrille::CalculerCellulesCoursCourant(const TOptionsImprimableGrille& AOptions)
{
    const TypeCoursImp& c = CoursCourant();
    TypeCelluleCours cellule;
    cellule.IndexHoraire = FCoordsUtiles->HorairePlace(c.Place);
    cellule.IndexTranche = FCoordsUtiles->IndiceTranche(c.Tranche);
    cellule.Duree = int32_t(c.Duree);
    cellule.TailleSegmentTranche = 1.0L / std::max<uint32_t>(1, c.NombreCouloirs);
    uint32_t couloir = std::max<uint32_t>(1, c.NumeroCouloir);
    if (c.SeulCours && c.Frequence > 0) {
        cellule.TailleSegmentTranche /= 2;
        if (c.Frequence == 2)
            ++couloir;
    }
    FusionnerCours(AOptions, cellule);
    cellule.DebutSegmentTranche = (couloir - 1) * cellule.TailleSegmentTranche;
    return cellule;
}

void TCoursDansGrille::HabillageHorairesCoursCourant(QString& ADebut, QString& AFin, bool& ADeporterFin) const
{
    const TypeCoursImp& c = CoursCourant();
    ADeporterFin = c.DeporterHoraireFin;
    ADebut = c.HabillerHoraireDebut ? FCoordsUtiles->GetLibelleHoraire(false, c.Place, true) : QString();
    AFin = c.HabillerHoraireFin ? FCoordsUtiles->GetLibelleHoraire(true, c.Place + c.Duree - 1, true) : QString();
}

} // namespace orv
