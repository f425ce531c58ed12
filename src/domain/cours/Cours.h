#pragma once
// Courses: each has a kinship (simple, parent of a block, child), a placement state, a place in
// the week of the time grid, a duration, the weeks in which it takes place (DomaineCours, once
// placed) or is to take place (DomainePotentiel), its subject, weightings, type, site, grouping,
// memo and the marks of who created and last changed it. The resources of a course are held by
// the course relations.
//
// The table also keeps the user operation under way: services open it before changing courses
// and close it afterwards (NotifierDebutOperation / NotifierFinOperation, or the bracket object
// TNotifieurDebutFinOperationCours); nested operations keep the outer one.

#include "data/sql/Couleur.h"
#include "data/xi/XiClientServeurType.h"
#include "domain/enums/Enumerations.h"
#include "platform/rtl/DateTime.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <vector>

namespace orv {

class TParametresTemps;
class TXiCopieUtilisateur;
class TXiMatiere;
class TXiMemoCours;
class TXiPonderation;
class TXiRegroupementCours;
class TXiRessource;
class TXiSite;
class TXiTypologieCours;

using TypeEnsembleParenteCours = TEnsembleEnum<TypeParenteCours, 1>;

struct TypeCours
{
    uint32_t Ident = 0;
    TypeParenteCours ParenteCours = TypeParenteCours::CoursPere;
    TypeEtatCours Etat = TypeEtatCours::EnEchec;
    TypeDomaine DomaineCours;
    TypeDomaine DomainePotentiel;
    bool DansDomaine = false;
    bool EstExtrait = false;
    bool EstVisualisable = false;
    bool CoursMobile = false;
    TypeEnsembleCompactabilite Compactabilite;
    TypeGenreFractionnement Fractionnement = TypeGenreFractionnement::NonFractionnable;
    uint32_t AnciennePlace = 0;
    uint32_t Place = 0;
    uint32_t Duree = 0;
    uint32_t NombreSemaines = 0;
    uint32_t NumeroMatiere = 0;
    uint32_t NumeroPonderation = 0;
    uint32_t NumeroPonderationT2 = 0;
    uint32_t NumeroTypologie = 0;
    uint32_t NumeroRegroupement = 0;
    uint32_t NumeroRessourceEchec = 0;
    TColor CouleurRegroupement = 0;
    int32_t ValeurTri1BlocPere = 0;
    int32_t ValeurTri2BlocPere = 0;
    int32_t ValeurTri3BlocPere = 0;
    int32_t ValeurTri1 = 0;
    int32_t ValeurTri2 = 0;
    TypeRaisonEchec RaisonEchec = TypeRaisonEchec::Indetermine;
    TColor Couleur = 0;
    TypeSmallSet Familles;
    TypeProtectionAcces Protection = TypeProtectionAcces::AccesLibre;
    uint32_t Proprietaire = 0;
    uint32_t NumeroMemo = 0;
    uint32_t EffectifCours = 0;
    TypeGenreModifiant GenreCreateur = TypeGenreModifiant::dmUtilisateur;
    uint32_t Createur = 0;
    TypeGenreModifiant GenreDernierModifiant = TypeGenreModifiant::dmUtilisateur;
    uint32_t DernierModifiant = 0;
    TDateTime DateModif;
    uint32_t DerniereModif = 0;
    TypeCausesReparation CauseReparation;
    uint32_t NumeroSite = 0;
    TypePersistance Persistance = TypePersistance::epBase;
    uint32_t NumeroCoursCopie = 0;
    TypeStatusExportationLumerel StatusExportationLumerel = TypeStatusExportationLumerel::SLM_ExporterNotation;
    bool RespecterPauses = false;
    bool AppelOblig = false;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypeCours, TXiClientServeur_>;
extern template class TXiClientServeur<TypeCours>;
class TXiCours_Base : public TXiClientServeur<TypeCours>
{
public:
    ORV_TABLE_XI(TXiCours_Base, TXiClientServeur<TypeCours>)

    TXiCours_Base(TParametresTemps* AParametresTemps, TXiCopieUtilisateur* ATableCopieUtilisateur,
                  TXiMatiere* ATableMatiere, TXiMemoCours* ATableMemoCours, TXiPonderation* ATablePonderation,
                  TXiRegroupementCours* ATableRegroupementCours, TXiRessource* ATableRessource, TXiSite* ATableSite,
                  TXiTypologieCours* ATableTypologieCours);

    // Subject, both weightings and type required; owner, copied course, memo, grouping, failed
    // resource and site optional; creator and last modifier by their kind (user copies or
    // resources), optional.
    void InitialiserReferencement() override;

    // The courses whose field holds the number, in the order of the field's index.
    std::vector<uint32_t> NumerosArticlesDeCreateurNumeroEtGenre(uint32_t ANumero, TypeGenreModifiant AGenre);
    std::vector<uint32_t> NumerosArticlesDeDernierModifiantNumeroEtGenre(uint32_t ANumero, TypeGenreModifiant AGenre);
    std::vector<uint32_t> NumerosArticlesDeProprietaireNumero(uint32_t ANumero);
    std::vector<uint32_t> NumerosArticlesDeCoursCopieNumero(uint32_t ANumero);
    std::vector<uint32_t> NumerosArticlesDeMatiereNumero(uint32_t ANumero);
    std::vector<uint32_t> NumerosArticlesDeMemoNumero(uint32_t ANumero);
    std::vector<uint32_t> NumerosArticlesDePonderationNumero(uint32_t ANumero);
    std::vector<uint32_t> NumerosArticlesDePonderationT2Numero(uint32_t ANumero);
    std::vector<uint32_t> NumerosArticlesDeRegroupementNumero(uint32_t ANumero);
    std::vector<uint32_t> NumerosArticlesDeRessourceEchecNumero(uint32_t ANumero);
    std::vector<uint32_t> NumerosArticlesDeSiteNumero(uint32_t ANumero);
    std::vector<uint32_t> NumerosArticlesDeTypologieNumero(uint32_t ANumero);

    TIndexComparaison<TypeCours>* FIndexParVisualisableEtDansDomaine =
        CreerIndex(false, {QStringLiteral("!EstVisualisable"), QStringLiteral("!DansDomaine"),
                           QStringLiteral("!EstExtrait"), QStringLiteral("Etat"), QStringLiteral("ParenteCours")});
    TIndexComparaison<TypeCours>* FIndexParMatiere = CreerIndex(false, {QStringLiteral("NumeroMatiere")});
    TIndexComparaison<TypeCours>* FIndexParValeurTri1EtValeurTri2 = CreerIndex(
        false, {QStringLiteral("!EstVisualisable"), QStringLiteral("!DansDomaine"), QStringLiteral("!EstExtrait"),
                QStringLiteral("ValeurTri1BlocPere"), QStringLiteral("ValeurTri2BlocPere"),
                QStringLiteral("ValeurTri3BlocPere"), QStringLiteral("ParenteCours"), QStringLiteral("ValeurTri1"),
                QStringLiteral("ValeurTri2")});
    TIndexComparaison<TypeCours>* FIndexParEstVisualisableEstExtraitEtPlace = CreerIndex(
        false, {QStringLiteral("!EstVisualisable"), QStringLiteral("!EstExtrait"), QStringLiteral("Place")});
    TIndexComparaison<TypeCours>* FIndexParDernierModifiant = CreerIndex(false, {QStringLiteral("DernierModifiant")});
    TIndexComparaison<TypeCours>* FIndexParParenteCours = CreerIndex(false, {QStringLiteral("ParenteCours")});
    TIndexComparaison<TypeCours>* FIndexParProprietaireEtProtection =
        CreerIndex(false, {QStringLiteral("Proprietaire"), QStringLiteral("Protection")});
    TIndexComparaison<TypeCours>* FIndexParNumeroMemo = CreerIndex(false, {QStringLiteral("NumeroMemo")});
    TIndexComparaison<TypeCours>* FIndexParGenreEtCreateur =
        CreerIndex(false, {QStringLiteral("GenreCreateur"), QStringLiteral("Createur")});
    TIndexComparaison<TypeCours>* FIndexParGenreEtDernierModifiant =
        CreerIndex(false, {QStringLiteral("GenreDernierModifiant"), QStringLiteral("DernierModifiant")});
    TIndexComparaison<TypeCours>* FIndexParCoursCopie = CreerIndex(false, {QStringLiteral("NumeroCoursCopie")});
    TIndexComparaison<TypeCours>* FIndexParPonderation = CreerIndex(false, {QStringLiteral("NumeroPonderation")});
    TIndexComparaison<TypeCours>* FIndexParPonderationT2 = CreerIndex(false, {QStringLiteral("NumeroPonderationT2")});
    TIndexComparaison<TypeCours>* FIndexParRegroupement = CreerIndex(false, {QStringLiteral("NumeroRegroupement")});
    TIndexComparaison<TypeCours>* FIndexParRessourceEchec =
        CreerIndex(false, {QStringLiteral("NumeroRessourceEchec")});
    TIndexComparaison<TypeCours>* FIndexParSite = CreerIndex(false, {QStringLiteral("NumeroSite")});
    TIndexComparaison<TypeCours>* FIndexParTypologie = CreerIndex(false, {QStringLiteral("NumeroTypologie")});

protected:
    TParametresTemps* FParametresTemps;
    TXiCopieUtilisateur* FTableCopieUtilisateur;
    TXiMatiere* FTableMatiere;
    TXiMemoCours* FTableMemoCours;
    TXiPonderation* FTablePonderation;
    TXiRegroupementCours* FTableRegroupementCours;
    TXiRessource* FTableRessource;
    TXiSite* FTableSite;
    TXiTypologieCours* FTableTypologieCours;
};

class TXiCours : public TXiCours_Base
{
public:
    ORV_TABLE_XI(TXiCours, TXiCours_Base)
    using TXiCours_Base::TXiCours_Base;

    // A simple course to be placed, at NONPLACE, extracted and visible, not splittable, with the
    // blank subject, the default weightings, the no-type course type, free access, no site, kept
    // in the base.
    void InitialiserArticle(TypeCours& AArticle) override;

    // A missing course answers false or an empty result unless said otherwise.
    bool EstExtraitEtVisualisable(uint32_t ANumeroCours) const;
    // Whether the course's weeks (its potential weeks unless it is a placed non-parent course)
    // meet ADomaine.
    bool EstDansLeDomaine(uint32_t ANumeroCours, const TypeDomaine& ADomaine) const;
    bool EstVerrouille(uint32_t ANumeroCours) const;
    bool EstPlace(uint32_t ANumero) const;
    bool EstPere(uint32_t ANumero) const;
    bool EstFils(uint32_t ANumero) const;
    bool EstPersistanceBase(uint32_t ANumero) const;
    bool EstCumulable(uint32_t ANumero) const;
    // DomaineCours holds exactly one week.
    bool EstMonoSemaine(uint32_t ANumero) const;
    // The courses requiring a call, ascending.
    std::vector<uint32_t> NumerosArticlesAppelOblig();
    std::vector<uint32_t> NumerosCoursPeres();
    // The union of the potential weeks; every course must exist (EExceptionArticleInexistant).
    TypeDomaine CumulDomainePotentielCours(const std::vector<uint32_t>& ACours) const;
    // The courses whose kinship is in the set, in the given order; every course must exist.
    std::vector<uint32_t> FiltreParParenteCours(const std::vector<uint32_t>& ACours,
                                                const TypeEnsembleParenteCours& AParentes) const;
    // The text of the course's memo; empty when the course or the memo does not exist.
    QString GetTexteMemo(uint32_t ANumero) const;
    // DomaineCours of a placed course (Impose, Pose), DomainePotentiel otherwise.
    TypeDomaine GetDomaineUtileDuCours(uint32_t ANumeroCours) const;

    // Opens a user operation unless one is open (APrimaire false then, nothing changes).
    void NotifierDebutOperation(TypeOperationUtilisateur AOperation, TypeGenreModifiant AGenreModifiant,
                                uint32_t ANumeroModifiant, bool& APrimaire);
    // Closes the operation that the matching NotifierDebutOperation opened (APrimaire true).
    void NotifierFinOperation(TypeOperationUtilisateur AOperation, bool APrimaire);
    // While an operation is open, records the course again unchanged so that its stored table
    // stamps it; a failure is ignored.
    void NotifierChangementCoursIndirect(uint32_t ANumeroCours);

    TypeOperationUtilisateur OperationUtilisateur() const { return FOperationUtilisateur; }
    TypeGenreModifiant GenreModifiant() const { return FGenreModifiant; }
    uint32_t NumeroModifiant() const { return FNumeroModifiant; }

private:
    TypeOperationUtilisateur FOperationUtilisateur = TypeOperationUtilisateur::TO_OperationNulle;
    TypeGenreModifiant FGenreModifiant = TypeGenreModifiant::dmUtilisateur;
    uint32_t FNumeroModifiant = 0;
};

} // namespace orv
