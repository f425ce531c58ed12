#pragma once
// TImprimableListeTitree: a printable list whose column headings stand under the current list's
// title in bold over the block's width, half a line below it: the weekly hours by subject, the
// occupancy rate, the subjects by course type, the cursus of a diploma, the programmes and the
// course starts share that heading.
//
// Threads: the user-interface thread only.

#include "printing/listesimprimables/ImprimableDeListes.h"

#include <QString>

#include <cstdint>
#include <utility>

namespace orv {

class TImprimableListeTitree : public TImprimableListe
{
public:
    using TImprimableListe::TImprimableListe;

protected:
    // The height of the title (its words joined by ASeparateur), the half line under it and
    // ALignesEnTete lines of headings, in the block's default font.
    int32_t HauteurTitreEtEnTetes(TBlocImpression& ABloc, const QString& ATitre, int32_t ALignesEnTete,
                                  const QString& ASeparateur = QStringLiteral(" "));
    // Writes the title from the block's current line and moves half a line below it; the
    // canvas is left in the bold default font for the headings, and the line they start on is
    // returned.
    int32_t ImprimerTitre(TBlocImpression& ABloc, const QString& ATitre, const QString& ASeparateur = QStringLiteral(" "));
};

// A titled list whose lists are all of one kind (a TListeParcoursColonnes): the current list seen
// as that kind, its columns set up in the body font, and its title and column headings printed
// and measured; the concrete printable gives the title of a list and paints its headings.
template <class TListeDe>
class TImprimableListeTitreeDe : public TImprimableListeTitree
{
public:
    // ALignesEnTete: the lines of column headings under the title; ASeparateur: where the title
    // may break.
    TImprimableListeTitreeDe(TRapport& ARapport, Possede<TOptionsImprimableListe> AOptions, int32_t ALignesEnTete,
                             QString ASeparateur = QStringLiteral(" "))
        : TImprimableListeTitree(ARapport, std::move(AOptions)), FLignesEnTete(ALignesEnTete),
          FSeparateur(std::move(ASeparateur))
    {
    }

protected:
    TListeDe* ListeCourante() const { return static_cast<TListeDe*>(GetListeCourante()); }
    // The title above a list's column headings.
    virtual QString TitreDe(const TListeDe& AListe) const = 0;
    // A list's column headings, from the block's line ALigne under its title; the block's
    // current line is moved below them.
    virtual void ImprimerEnTetes(TBlocImpression& ABloc, TListeDe& AListe, int32_t ALigne) = 0;
    // A row of a list at the block's current line; APremiereDuBloc for the first row of a block.
    virtual void ImprimerLigne(TBlocImpression& ABloc, TListeDe& AListe, bool APremiereDuBloc) = 0;

    void DefinirColonnesListe(TBlocImpression& ABloc) override
    {
        AffecterPoliceParDefaut(ABloc);
        if (TListeDe* liste = ListeCourante())
            liste->InitialiserColonnes(ABloc);
    }
    int32_t HauteurTitresColonnes(TBlocImpression& ABloc, bool) override
    {
        const TListeDe* liste = ListeCourante();
        return liste ? HauteurTitreEtEnTetes(ABloc, TitreDe(*liste), FLignesEnTete, FSeparateur) : 0;
    }
    void ImprimerTitresColonnes(TBlocImpression& ABloc, bool) override
    {
        if (TListeDe* liste = ListeCourante())
            ImprimerEnTetes(ABloc, *liste, ImprimerTitre(ABloc, TitreDe(*liste), FSeparateur));
    }
    // As many rows of the current list as fit, then on to the next list.
    bool ImprimerLignes(TBlocImpression& ABloc, bool) override
    {
        TListeDe* liste = ListeCourante();
        if (!liste || liste->EstEpuise())
            return false;
        bool premiere = true;
        while (!liste->EstEpuiseVertical() && LigneTient(ABloc)) {
            ImprimerLigne(ABloc, *liste, premiere);
            premiere = false;
            liste->AvancerVertical();
        }
        liste->Avancer();
        return true;
    }

private:
    int32_t FLignesEnTete;
    QString FSeparateur;
};

} // namespace orv
