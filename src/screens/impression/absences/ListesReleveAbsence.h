#pragma once
// The two printed lists of one student's absence statement: the absences with the hours missed
// (TListeReleveAbsence) and the hours missed per subject (TListeDetailMatiere), both over the
// statement's rows read when the list is made. A list without rows is walked once, so that its
// title ("Aucune absence.") prints, unless empty statements are skipped: it is then exhausted
// from the start and the printable drops it. Each student's lists make one document named
// after the student.
//
//   auto absences = FairePossede<TListeReleveAbsence>(eleve, options, contenu);
//   sources.AjouterListe(std::move(absences), true);

#include "printing/dessin/DessinImp.h"
#include "printing/listesimprimables/ListeImprimable.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace orv {

class IContenuRelevesAbsences;
class TOptionsAbsenceReleve;

class TListeReleve : public TListe
{
public:
    // Options and content outlive the list.
    TListeReleve(uint32_t ANumeroEleve, const TOptionsAbsenceReleve& AOptions, const IContenuRelevesAbsences& AContenu);

    uint32_t NumeroEtudiant() const { return FNumeroEtudiant; }
    int32_t NombreLignes() const { return int32_t(FLignes.size()); }
    // The title, given whether the list has rows.
    virtual QString StrTitre(bool AAvecLignes) const = 0;
    // The list's columns, in pixels of the block's target, adapted to the usable width.
    virtual void InitialiserColonnes(TCanevasImp& ACanvas, int32_t AMargesTexte) = 0;
    // The texts of the row of rank ARang, one a column.
    const QStringList& Ligne(int32_t ARang) const { return FLignes.at(size_t(ARang)); }
    // The alignment of the texts of each column.
    TAlignment AlignementColonne(int32_t ANumColonne) const;

    bool EstEpuiseVertical() const override;
    bool ListeDeDocumentIdentique(const TListe& AListe) const override;
    QString GetNomDocument() const override;

    // The column titles of the list, in their order.
    virtual QStringList TitresColonnes() const = 0;

protected:
    void SetLignes(std::vector<QStringList> ALignes);
    // The columns laid again: APremiere, ALargeurPremiereMM tenths of a millimetre wide and taking
    // what room is left, then one column of each width of ALargeurs (in pixels), numbered on from APremiere;
    // narrowed to the page when they do not fit.
    void PoserColonnes(int32_t APremiere, int32_t ALargeurPremiereMM, std::initializer_list<int32_t> ALargeurs);

    const uint32_t FNumeroEtudiant;
    const TOptionsAbsenceReleve& FOptions;
    const IContenuRelevesAbsences& FContenu;
    std::vector<QStringList> FLignes;
    std::vector<TAlignment> FAlignements;
};

class TListeReleveAbsence : public TListeReleve
{
public:
    TListeReleveAbsence(uint32_t ANumeroEleve, const TOptionsAbsenceReleve& AOptions,
                        const IContenuRelevesAbsences& AContenu);
    QString StrTitre(bool AAvecLignes) const override;
    void InitialiserColonnes(TCanevasImp& ACanvas, int32_t AMargesTexte) override;
    QStringList TitresColonnes() const override;
};

class TListeDetailMatiere : public TListeReleve
{
public:
    TListeDetailMatiere(uint32_t ANumeroEleve, const TOptionsAbsenceReleve& AOptions,
                        const IContenuRelevesAbsences& AContenu);
    QString StrTitre(bool AAvecLignes) const override;
    void InitialiserColonnes(TCanevasImp& ACanvas, int32_t AMargesTexte) override;
    QStringList TitresColonnes() const override;
};

} // namespace orv
