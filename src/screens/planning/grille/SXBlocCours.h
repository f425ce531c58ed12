#pragma once
// The blocks of the course grid view. TSXBlocCustom lays the text lines out (centred in the
// block, cut at the last whole line); TSXBlocCours writes the information lines of the user's
// table for the block's resource kind, with the lock, protection, call and lesson-number badges;
// TSXBlocReservation shows the booking requests of the room for the course.
//
// Threads: the user-interface thread only.

#include "grid/vuestd/SXBlocStd.h"

#include <QString>
#include <QStringList>

#include <climits>
#include <cstdint>

namespace orv {

class ISourceBlocsCours;
class TSXGrilleCours;
struct TypeCours;
struct TypeDemandesBloc;

// The text lines of a course block, in drawing order: the user's lines for the resource kind,
// one per element (the subject once), a public's classes and other public joined on one line.
// The block draws as many as fit.
QStringList LignesBlocCours(const ISourceBlocsCours& ASource, uint32_t ACours, const TypeRessourceEx& ARessource,
                            const TypeDomaine& ASemaines);
// One request: its title, date and requester; otherwise "%d Demandes de réservation".
QStringList LignesBlocReservation(const TypeDemandesBloc& ADemandes);

class TSXBlocCustom : public TSXBlocStd
{
public:
    using TSXBlocStd::TSXBlocStd;

    // "L'appel est terminé" in a dated grid whose call for the block's first week exists.
    QString ProposerHint(TypeEtatShift AShift, QPoint APoint) const override;
    TypeCouleurGrille GetCouleurFond() const override;
    virtual TypeCouleurGrille GetCouleurBloc() const = 0;

    // 2 plus the height of the painter's font.
    int32_t HauteurLigne(const QPainter& APainter) const;
    // The block font size of the options' current paint set.
    int32_t TaillePolice() const;
    int32_t NombreLignes(const QPainter& APainter, const TypeRectPixels& AoRect) const;
    void CentrerLignes(const QPainter& APainter, int32_t ANbLignes, const TypeRectPixels& AoRect);
    // Line i, from 1.
    TypeRectPixels RectLigne(const QPainter& APainter, const TypeRectPixels& AoRect, int32_t AI) const;
    int32_t TopDebut() const { return LTopDebut; }

protected:
    void PreparerCanevas(QPainter& APainter, TypeCouleurGrille AFond) const;
    TSXGrilleCours* GrilleCours() const;
    ISourceBlocsCours* Source() const;
    // The block's course record; false when gone.
    bool LireCours(TypeCours& ACours) const;
    uint32_t NumeroCours() const;
    // The first week of the block.
    uint32_t PremiereSemaine() const;
    void DessinerImage(QPainter& APainter, const QString& ANom, int32_t AX, int32_t AY, bool ADepuisDroite) const;

    int32_t LTopDebut = INT_MIN;
};

class TSXBlocCours : public TSXBlocCustom
{
public:
    using TSXBlocCustom::TSXBlocCustom;
    TypeCouleurGrille GetCouleurBloc() const override;

protected:
    void PeindreContenu(QPainter& APainter, const TypeRectPixels& AoRect, TypeCouleurGrille AFond) override;

private:
    void PeindreLignes(QPainter& APainter, const TypeRectPixels& AoRect, TypeCouleurGrille AFond);
    void PeindreNumeroSeance(QPainter& APainter, const TypeRectPixels& AoRect, uint32_t ANumero) const;
};

class TSXBlocReservation : public TSXBlocCustom
{
public:
    using TSXBlocCustom::TSXBlocCustom;
    TypeCouleurGrille GetCouleurBloc() const override;

protected:
    void PeindreContenu(QPainter& APainter, const TypeRectPixels& AoRect, TypeCouleurGrille AFond) override;
};

} // namespace orv
