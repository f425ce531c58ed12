/*
 * Answers a zone's request for a width from a seven-entry table. On placement it sets the row
 * heights and the geometry, then runs the subclass's Disposer, which a plain Qt resize reaches
 * through resizeEvent.
 */
#include "screens/cadres/CadreLargeurParClasse.h"

#include "controls/listeskinnee/SXSkinListe.h"

#include <algorithm>

namespace orv {

TCadreLargeurParClasse::TCadreLargeurParClasse(QWidget* AProprietaire, const TLargeursParClasse& ALargeurs, bool AFixe)
    : TImplFrameAffichageClientGraphique(AProprietaire), FLargeurs(ALargeurs), FFixe(AFixe)
{
}

void TCadreLargeurParClasse::GetTailleNecessaire(const TypeInfoRetaillage& AInfo, QPoint& ATaille, bool& AAffichageFixe)
{
    // Classes count from 1 and entries from 0: class 4 reads entry 3, 0 reads entry 0, 9 reads
    // entry 6. Only x is written.
    ATaille.setX(FLargeurs[size_t(std::clamp<int32_t>(AInfo.IndiceLargeur, 1, int32_t(FLargeurs.size())) - 1)]);
    AAffichageFixe = FFixe;
}

void TCadreLargeurParClasse::RedimensionnerCadre(const TypeInfoRetaillage& AInfo, QPoint, TRectangle ARect)
{
    for (TSXSkinListe* liste : FListes)
        liste->SetDefaultRowHeight(AInfo.HauteurLigne);
    setGeometry(ARect.Gauche, ARect.Haut, ARect.Largeur(), ARect.Hauteur());
    // Needed besides resizeEvent, which Qt does not send for an unchanged size and defers on a
    // hidden widget.
    Disposer();
}

void TCadreLargeurParClasse::SuivreHauteurLigne(std::initializer_list<TSXSkinListe*> AListes)
{
    FListes.insert(FListes.end(), AListes.begin(), AListes.end());
}

void TCadreLargeurParClasse::resizeEvent(QResizeEvent* AEvenement)
{
    TImplFrameAffichageClientGraphique::resizeEvent(AEvenement);
    Disposer();
}

} // namespace orv
