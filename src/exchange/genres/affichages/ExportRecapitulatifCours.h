#pragma once
// TExportRecapitulatifCours: the course summary of students, teachers, promotions or groups as
// its display shows it, one exported line per line it shows, in its order: the line's grouping
// (type of course or family of subjects), subject, rooms, and on a lesson line its state and its
// place (abbreviated day, "dd/mm" and the hour label; the first and last working days of its week
// for a course not placed; " (F)" on a public holiday), its durations (zero written empty), the
// resources of the line and the other resources of its course. One kind per resource:
// TExportRecapitulatifCoursEtudiant, …Enseignant, …Promotion, …Regroupement.
//
//   Possede<TExportRecapitulatifCours> exp = Creer<TExportRecapitulatifCoursEnseignant>();
//   exp->SetXiBase(&base);
//   exp->SetAffichage(&table, &parametres);     // none away from the display: no line
//   exp->LancerExport(cible, correspondance, handler, nullptr);

#include "exchange/ov/base/ExportOV.h"
#include "exchange/vues/TypesViewImportExport.h"
#include "domain/enums/Enumerations.h"

#include <QStringList>

#include <cstdint>
#include <vector>

namespace orv {

class ICoursDeRessource;
class TChampExportDureeOV;
class TChampExportListeSimple;
class TChampExportString;
class TChampNomColonneVariable;
class TParametresUtilisateur;
struct TypeAffichageCoursDeRessource;

class TExportRecapitulatifCours : public TExportOV
{
public:
    ORV_META_CLASSE_DECLAREE(TExportRecapitulatifCours, TExportOV)
    ~TExportRecapitulatifCours() override;

    TypeGenreListe GenreRessource() const { return FTypeResource; }

    // The display's table and the user's settings it was built with (neither owned; both outlive
    // the runs); none away from the display.
    void SetAffichage(ICoursDeRessource* ACours, const TParametresUtilisateur* AParametres);

    void InitialiserExport(TCibleExport& ACible) override;
    bool ProchainTupleExport(TCibleExport& ACible, TCorrespondanceExport& ACorrespondance) override;
    // The fields of the display's columns, whatever the column's name.
    QStringList GetNomRefChampsParNomColonneAffichage(const QString& ANomColonne) const override;

    // The fields of the display's columns in its order, for the user's settings (the defaults
    // without them).
    static QStringList GetNomRefChampsParService(TypeGenreListe AGenre, const TParametresUtilisateur* AParametres);
    // The dialogs' rows: GetNomRefChampsParService, each with its title and width, "Famille"
    // titled by the family chosen for subjects.
    static TListeViewImportExportChamps DefinirChampsSelonConfig(TypeGenreListe AGenre, const TBaseXiOV* ABase,
                                                                 const TParametresUtilisateur* AParametres);
    static QString ChercherNomFamille(const TBaseXiOV* ABase, const TParametresUtilisateur* AParametres,
                                      const QString& ADefaut);
    // The place of a lesson line as the export writes it; empty for another line.
    static QString TextePlace(TBaseXiOV& ABase, const TypeAffichageCoursDeRessource& ALigne, bool AChronologique);

protected:
    explicit TExportRecapitulatifCours(TypeGenreListe AGenre);
    void DeclarerChamps() override;

private:
    void Remplir(uint32_t ANumero);

    TypeGenreListe FTypeResource;
    ICoursDeRessource* FCours = nullptr;
    const TParametresUtilisateur* FParametres = nullptr;
    std::vector<uint32_t> FListeCours;
    uint32_t FNbServices = 0;

    TChampExportString* FType = nullptr;
    TChampNomColonneVariable* FFamille = nullptr;
    TChampExportString* FMatiere = nullptr;
    TChampExportListeSimple* FSalle = nullptr;
    TChampExportString* FEtat = nullptr;
    TChampExportString* FPlace = nullptr;
    TChampExportDureeOV* FDuree = nullptr;
    TChampExportString* FEtudiant = nullptr;
    // The line's own resources as text (teachers, promotions, groups), the other resources as a list.
    TChampExportString* FRessourceTexte = nullptr;
    TChampExportListeSimple* FAutresListe = nullptr;
    TChampExportDureeOV* FPond = nullptr;
    TChampExportDureeOV* FTotal = nullptr;
    TChampExportDureeOV* FCursus = nullptr;
    TChampExportDureeOV* FEcartCursus = nullptr;
};

class TExportRecapitulatifCoursEtudiant : public TExportRecapitulatifCours
{
public:
    ORV_META_CLASSE_DECLAREE(TExportRecapitulatifCoursEtudiant, TExportRecapitulatifCours)
    TExportRecapitulatifCoursEtudiant() : TExportRecapitulatifCours(TypeGenreListe::GL_Eleve) {}
};

class TExportRecapitulatifCoursEnseignant : public TExportRecapitulatifCours
{
public:
    ORV_META_CLASSE_DECLAREE(TExportRecapitulatifCoursEnseignant, TExportRecapitulatifCours)
    TExportRecapitulatifCoursEnseignant() : TExportRecapitulatifCours(TypeGenreListe::GL_Professeur) {}
};

class TExportRecapitulatifCoursPromotion : public TExportRecapitulatifCours
{
public:
    ORV_META_CLASSE_DECLAREE(TExportRecapitulatifCoursPromotion, TExportRecapitulatifCours)
    TExportRecapitulatifCoursPromotion() : TExportRecapitulatifCours(TypeGenreListe::GL_Classe) {}
};

class TExportRecapitulatifCoursRegroupement : public TExportRecapitulatifCours
{
public:
    ORV_META_CLASSE_DECLAREE(TExportRecapitulatifCoursRegroupement, TExportRecapitulatifCours)
    TExportRecapitulatifCoursRegroupement() : TExportRecapitulatifCours(TypeGenreListe::GL_Groupe) {}
};

} // namespace orv
