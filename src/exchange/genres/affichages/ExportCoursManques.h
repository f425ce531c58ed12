#pragma once
// TExportCoursManques: the list of missed courses as the current display shows it, one line per
// row it shows (a group heading or a lesson a student missed), from its own copy of the
// display's table built over the display's period, cumulation levels and current level when the
// run starts: the student, promotion, subject, type and teachers of the row, the date and hours
// of the part missed, the hours missed of all lessons and of compulsory ones (hours past 24
// counted as such). Away from that display no table is made and the export writes no line.
//
//   Possede<TExportCoursManques> exp = Creer<TExportCoursManques>();
//   exp->SetXiBase(&base);
//   exp->SetAffichage(fiche, parametres);           // fiche: nullptr on another display
//   exp->LancerExport(cible, correspondance, handler, nullptr);

#include "exchange/ov/base/ExportOV.h"
#include "exchange/vues/TypesViewImportExport.h"

#include <QStringList>

#include <memory>

namespace orv {

class TAffichageListeCoursManques;
class TChampExportDate;
class TChampExportDureeOV;
class TChampExportPromotionsOV;
class TChampExportRessourcesCoursOV;
class TChampExportString;
class TOptionsFormatExportOV;
struct IFicheListeCoursManques;
struct IParametresUtilisateurClient;
struct TypeAffichageListeCoursManques;

class TExportCoursManques : public TExportOV
{
public:
    ORV_META_CLASSE_DECLAREE(TExportCoursManques, TExportOV)
    TExportCoursManques();
    ~TExportCoursManques() override;

    // The current display when it is the list of missed courses (nullptr otherwise) and the
    // user's settings its table is built with; neither is owned, both outlive the runs.
    void SetAffichage(IFicheListeCoursManques* AFiche, const IParametresUtilisateurClient* AParametres);

    void InitialiserExport(TCibleExport& ACible) override;
    void FinaliserExport() override;
    bool ProchainTupleExport(TCibleExport& ACible, TCorrespondanceExport& ACorrespondance) override;
    // The fields the display shows, whatever the column's name.
    QStringList GetNomRefChampsParNomColonneAffichage(const QString& ANomColonne) const override;

    // The reference names of the fields the display shows, in its order: its cumulation levels,
    // then the date and the hours. The screen's copy (APourCopieEcran) leaves out the names
    // apart, the national number and the date and hours apart. Away from the display: the
    // promotion, subject, teacher and student.
    static QStringList GetNomRefChampsParNomRef(bool APourCopieEcran, IFicheListeCoursManques* AFiche);
    // The dialogs' rows for that display: each field of GetNomRefChampsParNomRef with its title and width.
    static TListeViewImportExportChamps DefinirChampsSelonAffichage(IFicheListeCoursManques* AFiche);
    static std::vector<TypeViewImportExportPRS> CatalogueChamps();

protected:
    void DeclarerChamps() override;

private:
    void Remplir(const TypeAffichageListeCoursManques& ALigne);

    IFicheListeCoursManques* FFiche = nullptr;
    const IParametresUtilisateurClient* FParametres = nullptr;
    const TOptionsFormatExportOV* FOptions = nullptr;
    std::unique_ptr<TAffichageListeCoursManques> FTableAffichage;

    TChampExportPromotionsOV* FPromo = nullptr;
    TChampExportString* FMatiere = nullptr;
    TChampExportRessourcesCoursOV* FProfNom = nullptr;
    TChampExportRessourcesCoursOV* FProfPrenom = nullptr;
    TChampExportRessourcesCoursOV* FProfPerso = nullptr;
    TChampExportString* FEtuNom = nullptr;
    TChampExportString* FEtuPrenom = nullptr;
    TChampExportString* FEtuPerso = nullptr;
    TChampExportString* FEtuNNI = nullptr;
    TChampExportString* FType = nullptr;
    TChampExportDate* FDateDebut = nullptr;
    TChampExportString* FHeureDebut = nullptr;
    TChampExportString* FHeureFin = nullptr;
    TChampExportString* FDateEtHeure = nullptr;
    TChampExportDureeOV* FCumulTous = nullptr;
    TChampExportDureeOV* FCumulOblig = nullptr;
};

} // namespace orv
