/*
 * Feeds a printable grid from a table held in memory and counts its title and availability calls.
 * Filling the sources copies the public table into a working list and puts the cursor on the first
 * grid; the other source methods then answer for the grid under that cursor. The courses made for
 * a grid take the contents it gives and fall back on the plain "Cours n" text. The sources have to
 * be filled before the current grid is read, since reading past the end of the working list
 * throws.
 */
#include "printing/testing/ImprimableGrilleEssai.h"

#include "printing/testing/GrilleEssai.h"

#include "platform/rtl/Possede.h"
#include "printing/blocs/BlocImpression.h"
#include "printing/dessin/DessinImp.h"
#include "printing/moteur/Rapport.h"
#include "printing/plateforme/CanevasImp.h"

#include <stdexcept>

namespace orv::test {

namespace {

// TexteTranche indexes this with the slot modulo 7, so it has to keep seven entries, with slot 0
// on Monday.
const char* const NomsJoursEssai[] = {"Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi", "Dimanche"};

// The courses of one grid of the table, with its contents.
class TCoursDansGrilleTable : public TCoursDansGrilleEssai
{
public:
    TCoursDansGrilleTable(const TGrilleEssai& AGrille, uint32_t APlacesParJour, TypeArrayTranchesImp ATranches)
        : TCoursDansGrilleEssai(APlacesParJour, std::move(ATranches), AGrille.Cours), FGrille(AGrille)
    {
    }
    void InitialiserCours(const TOptionsImprimableGrille& AOptions, bool ASeulementPremierCours) override
    {
        // Raised before the base runs, so the table of courses is not recreated for a failing
        // grid.
        if (FGrille.Defaillante)
            throw std::runtime_error("grille défaillante");
        TCoursDansGrilleEssai::InitialiserCours(AOptions, ASeulementPremierCours);
    }
    TypeInfosCours GenererContenu(const TOptionsImprimableGrille& AOptions) override
    {
        // Looked up by course number, so a key of Contenus that matches no course of the grid has
        // no effect.
        const auto it = FGrille.Contenus.find(NumeroCoursCourant());
        return it != FGrille.Contenus.end() ? it->second : TCoursDansGrilleEssai::GenererContenu(AOptions);
    }

private:
    // A copy, so these courses stay usable after the sources are emptied, refilled or moved to
    // another grid.
    TGrilleEssai FGrille;
};

} // namespace

TOptionsImprimableGrilleEssai::TOptionsImprimableGrilleEssai() : TOptionsImprimableGrille(FairePossede<TRenduCours>())
{
    // Both hours are places and both are included: 0 to 9 makes the 10 places given to
    // PlacesParJour. A table whose courses go past place 9 needs these values changed together.
    RenduGrille.HeureDebut = 0;
    RenduGrille.HeureFin = 9;
    RenduGrille.PlacesParJour = 10;
    RenduGrille.PlacesParSequence = 2;
    RenduGrille.PlaceDemiPensionDebut = 4;
    RenduGrille.PlaceDemiPensionFin = 6;
    RenduGrille.Recreation = false;
    GestionRenvois = TypeGestionRenvoisImp::impRenvoisSousBloc;
}

int32_t TSourcesGrillesEssai::RemplirSourcesGrilles(const TOptionsImprimableGrille&)
{
    ++NbRemplissages;
    // Table itself stays untouched, so a test may edit it between two runs and the change is taken
    // up at the next filling, even after Vider.
    FGrilles = Table;
    FCourant = 0;
    return int32_t(FGrilles.size());
}

Possede<TCoursDansGrille> TSourcesGrillesEssai::CreerCoursDansGrilleCourante(const TOptionsImprimableGrille&)
{
    // PlacesParJour and Tranches are shared by all the grids of the sources; only the courses,
    // contents and failure flag come from the current one.
    return FairePossede<TCoursDansGrilleTable>(Courante(), PlacesParJour, Tranches);
}

bool TSourcesGrillesEssai::CourantDemandeSautPageAnticipe() const
{
    // The end is tested first because Courante throws once the cursor has passed the last grid.
    return !EstEpuise() && Courante().SautPageAnticipe;
}

QString TSourcesGrillesEssai::TexteJourFerie(TypeTrancheImp ATranche, int32_t, const TOptionsImprimableGrille&) const
{
    // An empty string tells that the slot is no holiday; the day in the grid is not looked at.
    const auto it = Courante().Feries.find(ATranche);
    return it != Courante().Feries.end() ? it->second : QString();
}

QString TSourcesGrillesEssai::TexteTranche(TypeTrancheImp ATranche, bool ANomLong, const TOptionsImprimableGrille&) const
{
    // Slots past 6 start the week again: slot 8 gives 8 % 7 = 1, "Mardi", or "Mar" in the short
    // form.
    const QString nom = QString::fromUtf8(NomsJoursEssai[size_t(ATranche) % 7]);
    return ANomLong ? nom : nom.left(3);
}

QString TSourcesGrillesEssai::StrTitreGrilleCourante(const TOptionsImprimableGrille&, TypeLongueurLibelle, bool) const
{
    return Courante().Titre;
}

TImprimableGrilleEssai::TImprimableGrilleEssai(TRapport& ARapport, Possede<TSourcesGrillesEssai> ASources)
    : TImprimableGrille(ARapport, std::move(ASources))
{
    // OptionsEssai casts the options to this type without a check, so they must not be replaced by
    // options of another class.
    SetOptions(FairePossede<TOptionsImprimableGrilleEssai>());
}

void TImprimableGrilleEssai::ImprimerTitreGrille(TBlocImpression& ABloc)
{
    ++NbTitres;
    ABloc.SetHauteurCellule(OptionsExige().HauteurLigneStd());
    AffecterPoliceParDefaut(ABloc);
    // Asked through the base accessor, so the title is that of the grid under the sources' cursor
    // at this moment.
    const QString titre = SourcesGrilles().StrTitreGrilleCourante(OptionsGrille(), TypeLongueurLibelle::tiLibelleLong, false);
    TDessinImp::EcrireTexte(*ABloc.Canvas(), ABloc.GetLignes(ABloc.NumLigneRef(), 1), titre, taCenter, taCenter, true,
                            QStringLiteral("."));
    // Moves past the title line, so that what is printed next in the block does not cover it.
    ABloc.AvancerLigneRef(1, true);
}

void TImprimableGrilleEssai::DessinerDisponibilites(bool, bool, TCoordsUtilesGrille&, TMatriceDisponibilites*,
                                                    TBlocImpression&)
{
    // Counts the calls and draws nothing, whichever moment of the drawing it is called for.
    ++NbDispos;
}

void TImprimableGrilleEssai::TailleInfosSousBloc(TBlocImpression&, int32_t& AHauteur, int32_t& ANbColonnes)
{
    // Both results come from the test: HauteurInfos is 0 until it is set, and the block has a
    // single column.
    AHauteur = HauteurInfos;
    ANbColonnes = 1;
}

void TImprimableGrilleEssai::ImprimerInfosSousBloc(TBlocImpression& ABloc)
{
    if (!TexteInfos.isEmpty())
        TDessinImp::EcrireTexte(*ABloc.Canvas(), ABloc.GetCellule(ABloc.NumLigneRef(), 1), TexteInfos, taLeftJustify,
                                taCenter, true, QStringLiteral("."));
}

TImprimableGrilleEssai& CreerImprimableGrilleEssai(TRapport& ARapport, std::vector<TGrilleEssai> ATable)
{
    return ARapport.CreerImprimable<TImprimableGrilleEssai>(FairePossede<TSourcesGrillesEssai>(std::move(ATable)));
}

std::vector<TGrilleEssai> TableTroisEnseignants()
{
    // The content is one entry without style: "RenvoiPetit" gives 11 + 1 + 50 = 62 characters with
    // no space to break at.
    auto renvoi = [](const QString& ATexte) {
        // One unbreakable word, far too long for a cell.
        return TypeInfosCours{{ATexte + QStringLiteral("_") + QString(50, QLatin1Char('W')), 0,
                               TypePositionInfoCours::impPosDebutLigne}};
    };
    std::vector<TGrilleEssai> table(3);
    table[0].Titre = QStringLiteral("Durand");
    // Arguments are number, slot, first place and length: course 3 is on day 3 and takes places 6
    // and 7. Numbers run from 1 to 7 across the three grids, and the keys of Contenus below must
    // follow them.
    table[0].Cours = {CoursImpEssai(1, 0, 0, 2), CoursImpEssai(2, 1, 2, 2), CoursImpEssai(3, 3, 6, 2)};
    table[0].Contenus[2] = renvoi(QStringLiteral("RenvoiDurand"));
    table[1].Titre = QStringLiteral("Martin");
    // Course 5 takes places 7, 8 and 9, so it ends exactly on the last place of the test options.
    table[1].Cours = {CoursImpEssai(4, 0, 2, 2), CoursImpEssai(5, 4, 7, 3)};
    table[1].Contenus[5] = renvoi(QStringLiteral("RenvoiMartin"));
    // Neither of Martin's courses is on slot 2, so the holiday stands on a day without courses.
    table[1].Feries[2] = QStringLiteral("Férié");
    table[2].Titre = QStringLiteral("Petit");
    table[2].Cours = {CoursImpEssai(6, 1, 0, 1), CoursImpEssai(7, 2, 8, 2)};
    table[2].Contenus[7] = renvoi(QStringLiteral("RenvoiPetit"));
    return table;
}

} // namespace orv::test
