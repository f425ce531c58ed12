#pragma once
// TFrameEnsembleGrilleSelecteur: the grid-frame set of the timetable displays with, at its
// bottom, the choice of one to four grids. The first grid follows the list; each position keeps
// a default resource, the one the user last dropped on that grid, which a grid made again for
// that position shows. The defaults and the number of grids live in the user's settings between
// two showings of a display (the display reads and writes them).
//
//   auto* ensemble = new TFrameEnsembleGrilleSelecteur(panneau, TypeGenreElementGrille::geg_Professeur,
//                                                      fabrique, &parametres, base, std::move(commune), cadres);
//   ensemble->SetListeRessourceSupplementaireParDefaut(defauts);
//   ensemble->SetNombreGrille(3);
//
// Threads: the user-interface thread only.

#include "screens/planning/cadres/FrameEnsembleGrille.h"

#include "domain/enums/GenreElementGrille.h"
#include "platform/rtl/Possede.h"
#include "values/conteneurs/RessourceEx.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace orv {

class TSXbsSkinComboBox;

class TFrameEnsembleGrilleSelecteur : public TFrameEnsembleGrille
{
public:
    static constexpr int32_t NombreGrillesMaximum = 4;
    // Makes one grid frame of the set (the frame adds itself to the set).
    using TClasseFrame = std::function<TFrameGrille*(TFrameEnsembleGrilleSelecteur* AEnsemble,
                                                     TypeGenreElementGrille AGenre)>;

    // Starts with one grid showing the default of the first position (empty).
    TFrameEnsembleGrilleSelecteur(QWidget* AOwner, TypeGenreElementGrille AGenreElementGrille, TClasseFrame AClassFrame,
                                  TParametresUtilisateur* AParametresUtilisateur, TBaseXiOV* ABaseXiOV,
                                  Possede<TInfoCommuneGrilleCours> AInfoCommune, IMondeCadresGrille& AContexte);
    ~TFrameEnsembleGrilleSelecteur() override;

    TypeGenreElementGrille GenreElementGrille() const { return FGenreElementGrille; }
    // Shows AValeur grids (brought within 1 to 4) and selects the matching choice.
    void SetNombreGrille(int32_t AValeur);
    // For each grid in order, its resource when it shows exactly one, else the empty resource.
    std::vector<TypeRessourceEx> GetRessourceParGrille() const;
    const std::array<TypeRessourceEx, NombreGrillesMaximum>& ListeRessourceSupplementaireParDefaut() const
    {
        return FListeRessourceSupplementaireParDefaut;
    }
    // Copied position by position; positions beyond the list keep theirs.
    void SetListeRessourceSupplementaireParDefaut(const std::vector<TypeRessourceEx>& AValeur);
    TSXbsSkinComboBox* ComboBoxNombreGrille() const { return FComboBoxNombreGrille; }
    QWidget* PanelComboBoxNombreGrille() const { return FPanelComboBoxNombreGrille; }

    // The set's zone less the choice's panel at the bottom.
    QRect GetRectangleGrilles() const override;
    // The dropped resource becomes the default of that grid's position.
    void ApresDragAndDrop(TFrameGrille* AFrame, const TypeRessourceEx& ARessource, const TypeDomaine& ADomaine) override;

protected:
    void resizeEvent(QResizeEvent* AEvent) override;

private:
    // Missing grids made one by one with their position's default and the display weeks, surplus
    // ones removed from the last; the selection notifications are held meanwhile.
    void AjusterNombreGrilles(int32_t ANombre);
    void DisposerPanel();

    TypeGenreElementGrille FGenreElementGrille;
    TClasseFrame FClassFrame;
    QWidget* FPanelComboBoxNombreGrille = nullptr;
    TSXbsSkinComboBox* FComboBoxNombreGrille = nullptr;
    std::array<TypeRessourceEx, NombreGrillesMaximum> FListeRessourceSupplementaireParDefaut;
};

// The per-position resources as the user's settings keep them: two numbers a position, the kind
// and the article number; and back (a list too short or a kind out of range gives empty
// positions).
std::vector<uint32_t> RessourcesGrillesEnNombres(const std::array<TypeRessourceEx, TFrameEnsembleGrilleSelecteur::NombreGrillesMaximum>& ARessources);
std::vector<TypeRessourceEx> RessourcesGrillesDeNombres(const std::vector<uint32_t>& ANombres);

// Holds the selection notifications of the set's grids for its life and gives back the state it
// found, whatever happens meanwhile (so that a hold within a hold does not end the outer one).
class TInhibitionNotificationsGrilles
{
public:
    explicit TInhibitionNotificationsGrilles(TFrameEnsembleGrille& AEnsemble);
    ~TInhibitionNotificationsGrilles();
    TInhibitionNotificationsGrilles(const TInhibitionNotificationsGrilles&) = delete;
    TInhibitionNotificationsGrilles& operator=(const TInhibitionNotificationsGrilles&) = delete;

private:
    TFrameEnsembleGrille& FEnsemble;
    bool FAvant;
};

} // namespace orv
