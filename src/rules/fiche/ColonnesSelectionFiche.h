#pragma once
// The columns of the resource-choice dialog by genre, and their cells drawn from what each row
// stands for: rooms show their name, site (when the rooms' site column is shown), head count or
// number of rooms, how many the row asks and their occupancy; teachers their name and, except
// from an extraction form, their occupation; classes, TDs and options their name and, except
// from an extraction form, their head count and hour volume; groups their name.
//
//   TInfosColonnesSelectionSource infos(source, etat);   // etat: the dialog's rows and options
//   infos.NomSite = [&](uint32_t s) { return sites.GetNomSite(s); };
//   TColonnesSelectionFiche c = ColonnesSelectionFiche(etat, TypeGenreRessource::Salle, ModeFicheCoursExistants, infos);
//
// The selection form lays them out (it lies on the screens' floor); what it is given here is
// plain: the widths in order and the drawing of a cell.
//
// Threads: the user-interface thread only.

#include "rules/fiche/CellulesColonnesSelection.h"
#include "rules/fiche/CellulesNomSelection.h"

#include <functional>
#include <vector>

class QRect;

namespace orv {

class ISourceSelection;
class TCanevas;
struct TEtatSelection;

// What the cells read of the row's resource.
class IInfosColonnesSelection
{
public:
    virtual ~IInfosColonnesSelection() = default;
    virtual bool SitesAffiches() = 0;
    virtual TInfosCelluleNom InfosNom(TypeGenreRessource AGenre, const TypeSelection& ALigne) = 0;
    virtual TInfosCelluleSite InfosSite(const TypeSelection& ALigne) = 0;
    virtual int32_t NombreSalles(uint32_t ASalle) = 0;
    virtual int32_t EffectifSaisi(uint32_t ASalle) = 0;
    // How many rooms of a room standing for several are still free for the sheet.
    virtual int32_t SallesDisponibles(uint32_t ASalle) = 0;
    virtual QString Occupation(uint32_t ASalle) = 0;
    // A teacher's occupation or a class's, TD's or option's hour volume.
    virtual TInfosCelluleHeures Heures(uint32_t ARessource) = 0;
    virtual int32_t Effectif(uint32_t ARessource) = 0;
    // Rooms sorted by capacity show every room's head count.
    virtual bool TriParCapacite() = 0;
};

// Over the rows' view of the base and the dialog's state (its rubrics by letter or family, its
// rooms' sort); hooks give what they do not hold (none: left empty). Both outlive the object.
class TInfosColonnesSelectionSource : public IInfosColonnesSelection
{
public:
    TInfosColonnesSelectionSource(ISourceSelection& ASource, TEtatSelection& AEtat) : FSource(&ASource), FEtat(AEtat) {}

    // Reads that view from now on (the base behind the columns changed).
    void DefinirSource(ISourceSelection& ASource) { FSource = &ASource; }

    std::function<QString(uint32_t ASite)> NomSite;
    std::function<int32_t(uint32_t ASite)> CouleurSite;
    std::function<int32_t(uint32_t ASalle)> NombreSallesDisponibles;
    std::function<TInfosCelluleHeures(uint32_t ARessource)> HeuresDe;
    std::function<int32_t(uint32_t APartie)> CouleurPartition;

    bool SitesAffiches() override;
    TInfosCelluleNom InfosNom(TypeGenreRessource AGenre, const TypeSelection& ALigne) override;
    TInfosCelluleSite InfosSite(const TypeSelection& ALigne) override;
    int32_t NombreSalles(uint32_t ASalle) override;
    int32_t EffectifSaisi(uint32_t ASalle) override;
    int32_t SallesDisponibles(uint32_t ASalle) override;
    QString Occupation(uint32_t ASalle) override;
    TInfosCelluleHeures Heures(uint32_t ARessource) override;
    int32_t Effectif(uint32_t ARessource) override;
    bool TriParCapacite() override;

private:
    ISourceSelection* FSource;
    TEtatSelection& FEtat;
};

// Minutes as hours ("12h05").
QString MinutesEnHeures(int32_t AMinutes);

// The list columns of the form for a genre in an editing context: their widths in order, and the
// drawing of a cell (column, data line from 0) of the rows of AEtat's selection table (the form's),
// which answers false outside the columns. AEtat and AInfos outlive the drawing.
struct TColonnesSelectionFiche
{
    std::vector<int32_t> Largeurs;
    std::function<bool(TCanevas& ACanevas, int32_t AColonne, int32_t ALigne, const QRect& ARect, bool ASelectionnee)>
        Dessin;
};
TColonnesSelectionFiche ColonnesSelectionFiche(TEtatSelection& AEtat, TypeGenreRessource AGenre, int32_t AMode,
                                               IInfosColonnesSelection& AInfos);

} // namespace orv
