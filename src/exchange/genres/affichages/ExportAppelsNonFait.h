#pragma once
// TExportAppelsNonFait: the list of calls not made as the current display shows it, one line per
// row (a group heading or a course occurrence), from its own copy of the display's table built
// over the display's period and grouping when the run starts. Outside that display no table is
// made and the export writes no line.
//
//   Possede<TExportAppelsNonFait> exp = Creer<TExportAppelsNonFait>();
//   exp->SetXiBase(&base);
//   exp->SetAffichage(fiche, parametres);          // fiche: nullptr on another display
//   exp->LancerExport(cible, correspondance, handler, nullptr);
//
// A heading of the grouping by day carries only the date fields; a heading of the grouping by
// teacher the teachers of the course below it.

#include "exchange/ov/base/ExportOV.h"
#include "exchange/vues/TypesViewImportExport.h"

#include <QStringList>

#include <memory>

namespace orv {

class TAffichageAppelsNonFaits;
class TChampExportDate;
class TChampExportRessourcesCoursOV;
class TChampExportString;
class TOptionsFormatExportOV;
struct IFicheAppelsNonFaits;
struct IParametresUtilisateurClient;
struct TypeAffichageAppelsNonFaits;

class TExportAppelsNonFait : public TExportOV
{
public:
    ORV_META_CLASSE_DECLAREE(TExportAppelsNonFait, TExportOV)
    TExportAppelsNonFait();
    ~TExportAppelsNonFait() override;

    // The current display when it is the list of calls not made (nullptr otherwise) and the
    // user's settings its table is built with; neither is owned, both outlive the runs.
    void SetAffichage(IFicheAppelsNonFaits* AFiche, const IParametresUtilisateurClient* AParametres);

    void InitialiserExport(TCibleExport& ACible) override;
    void FinaliserExport() override;
    bool ProchainTupleExport(TCibleExport& ACible, TCorrespondanceExport& ACorrespondance) override;
    // The fields the display shows, whatever the column's name.
    QStringList GetNomRefChampsParNomColonneAffichage(const QString& ANomColonne) const override;

    // The reference names of the fields the display shows, in its order: the date fields first
    // when it groups by day. The screen's copy (APourCopieEcran) leaves out the teacher's name
    // and first name apart and the date and hours apart.
    static QStringList GetNomRefChamps(bool APourCopieEcran, IFicheAppelsNonFaits* AFiche);
    // The dialogs' rows for that display: GetNomRefChamps, each with its title and width.
    static TListeViewImportExportChamps DefinirChampsSelonAffichage(IFicheAppelsNonFaits* AFiche);
    // Every field the dialogs may list, with its title and width, in catalogue order.
    static std::vector<TypeViewImportExportPRS> CatalogueChamps();

protected:
    void DeclarerChamps() override;

private:
    void Remplir(const TypeAffichageAppelsNonFaits& ALigne);
    void RemplirEnseignants(uint32_t ACours, uint32_t ASemaine);

    IFicheAppelsNonFaits* FFiche = nullptr;
    const IParametresUtilisateurClient* FParametres = nullptr;
    const TOptionsFormatExportOV* FOptions = nullptr;
    std::unique_ptr<TAffichageAppelsNonFaits> FTableAffichage;

    TChampExportRessourcesCoursOV* FProfNom = nullptr;
    TChampExportRessourcesCoursOV* FProfPrenom = nullptr;
    TChampExportRessourcesCoursOV* FProfPerso = nullptr;
    TChampExportDate* FDateDebut = nullptr;
    TChampExportString* FHeureDebut = nullptr;
    TChampExportString* FHeureFin = nullptr;
    TChampExportString* FDateEtHeure = nullptr;
    TChampExportRessourcesCoursOV* FPromo = nullptr;
    TChampExportString* FMatiere = nullptr;
    TChampExportString* FType = nullptr;
    TChampExportRessourcesCoursOV* FSalle = nullptr;
};

} // namespace orv
