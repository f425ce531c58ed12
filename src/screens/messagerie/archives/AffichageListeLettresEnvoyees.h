#pragma once
// TAffichageListeLettresEnvoyees: the rows of the archive of sent letters for one recipient
// kind: one row per letter, or, for students at a level above 0, a cumulative view by class,
// then student, then letter, whose class and student rows count the letters under them and
// fold and unfold. A student in two classes shows each of his letters under both classes.
//
//   TAffichageListeLettresEnvoyees table(lettres, G::GIM_Etudiant, 3, visibles, Col::ColArcCourrierDate,
//                                        Col::ColArcCourrierDestinataire);
//   table.Initialiser(3, debut, fin);
//   table.PloyerOuDeployerArticleDeRang(1);
//
// The teachers' kind never shows a cumulative view. Reads the base, never changes it.
// Threads: the user-interface thread only.

#include "data/lignes/AffichageLignes.h"
#include "domain/messages/EnumerationsMessages.h"
#include "domain/messages/LettreEnvoyee.h"
#include "screens/messagerie/archives/ColonnesArchiveCourrier.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <tuple>
#include <optional>
#include <set>
#include <vector>

namespace orv {

struct ILettresEnvoyeesAffichees;

inline constexpr int32_t NiveauCumulClasse = 1;
inline constexpr int32_t NiveauCumulEleve = 2;
inline constexpr int32_t NiveauCumulLettre = 3;

struct TypeAffichageListeLettresEnvoyees : TypeLigneAffichage
{
    // Numero (of TypeLigneAffichage) is the sent letter; 0 on cumulative rows.
    TypeLettreEnvoyee LettreEnvoyee;
    // 0 plain row; 1 class; 2 student within a class; 3 letter within a student and class.
    int32_t Niveau = 0;
    uint32_t NumeroClasse = 0;
    uint32_t NumeroRessource = 0;
    QString Classe;
    QString StrClasses;
    QString Destinataire;
    QString Cible;
    QString Categorie;
    QString Modele;
    int32_t Cumul = 0;
    QString StrCumul;
    bool EstDeploye = false;
    bool EstLigneCumul = false;
    bool EstReferenceDansLaBase = false;
    bool LettreTypeExiste = false;

    QByteArray CleClasse;
    QByteArray CleDestinataire;
    QByteArray CleCible;
    QByteArray CleCategorie;
    QByteArray CleModele;
};

class TAffichageListeLettresEnvoyees
    : public TAffichageLignes<TypeAffichageListeLettresEnvoyees, TypeColonneArchiveCourrier>
{
    using T = TypeAffichageListeLettresEnvoyees;
    using C = TypeColonneArchiveCourrier;
    using G = TypeGenreIndividuMessage;
    using TMere = TAffichageLignes<TypeAffichageListeLettresEnvoyees, TypeColonneArchiveCourrier>;

public:
    // ALettres outlives the table.
    TAffichageListeLettresEnvoyees(ILettresEnvoyeesAffichees& ALettres, G AGenreDestinataire, int32_t ANiveau,
                                   const TEnsembleColonnesLignes& AColonnesVisibles, C AColTri2, C AColTri1);

    // The letters of the kind sent between the two dates, plain or cumulative per the level.
    void Initialiser(int32_t ANiveau, double ADateDebut, double ADateFin);
    // One plain row per letter, whatever the level.
    void Initialiser(const std::vector<uint32_t>& ANumeros);
    // Rows of these letters refreshed, removed when the letter is gone (counters lowered, an
    // emptied class or student row removed), added when a letter has none, whatever its date.
    void MettreAJourLignes(const std::vector<uint32_t>& ANumeros);

    // The class or student row at that rank folded or unfolded; nothing on other rows.
    void PloyerOuDeployerArticleDeRang(uint32_t ARang);
    bool EstVueCumulee() const { return FVueCumulee; }
    int32_t NiveauCumul() const { return FNiveau; }
    G GenreDestinataire() const { return FGenre; }

    // Every row of each designated letter selected (under each of its classes); the letter
    // being entered follows.
    void SetSelection(const std::vector<uint32_t>& ARangs);
    void SetSelectionSelonLettresEnvoyees(const std::vector<uint32_t>& ANumeros);
    std::vector<uint32_t> GetLettresEnvoyeesSelectionnees() const;
    bool EstSelectionne(uint32_t ANumero) const;
    uint32_t NumeroPremiereLettreEnvoyeeSelectionnee();
    const TypeLettreEnvoyee& LettreEnvoyeeSaisie() const { return FLettreEnvoyeeSaisie; }

    // The cell's full text on a row that is not cumulative, for the class, recipient, target,
    // template and category columns; empty otherwise.
    QString GetHint(const QString& ANomColonne, uint32_t ARang);
    // -1 in the cumulative view.
    int32_t GetRangPourParseur(const QString& AChaine);

    QString TexteColonne(const T& ALigne, C AColonne) const override;

protected:
    int32_t CompareIndexTri(const T& A, const T& B) const override;
    void RemplirLignes() override;
    void MettreAJourLignesNumero(uint32_t ANumero) override;
    std::vector<uint32_t> NumerosArticlesMetier(bool AExtraits) override;
    bool ArticleExiste(uint32_t ANumero) override;
    bool InitialiserLigne(uint32_t ANumero, T& ALigne) override;
    void InitialiserValeurNecessairePourColTri(T& ALigne, C AColonne) override;
    void InitialiserValeursNecessairesPourAffichage(T& ALigne, C AColonne) override;
    void InitialiserValeursCommunesPourAffichage(T& ALigne) override;
    int32_t CompareIndexTriSelonColonne(const T& A, const T& B, C AColonne) const override;
    bool ColonneDeNom(const QString& ANom, C& AColonne) const override;
    bool MasqueRecherche(const QString& AChaine, C AColonne, T& AMasque) const override;

private:
    // The rows of one letter in the cumulative view, with their class and student rows.
    void AjouterDansVueCumulee(uint32_t ANumero);
    // The cumulative row of that level, class and recipient counted once more; without one, the
    // row ANouvelle gives is made, counting one, unfolded as ADeploye says and shown as AVisible
    // says. Whether the row is unfolded.
    bool CompterDansCumul(int32_t ANiveau, uint32_t AClasse, uint32_t ARessource, bool ADeploye, bool AVisible,
                          const std::function<T()>& ANouvelle);
    // The class or student row of the cumulative view; null when none.
    TArticle<T>* ArticleCumul(int32_t ANiveau, uint32_t AClasse, uint32_t ARessource);
    void RetirerDeVueCumulee(TArticle<T>* ALigne);
    QString NomDestinataire(const TypeLettreEnvoyee& ALettre, bool APourAffichage);
    QString NomCible(const TypeLettreEnvoyee& ALettre);
    QString TexteClassesEleve(uint32_t ANumeroEleve);
    // A row of level 2 or 3 of the class is shown when its parent row is unfolded.
    void RecalculerVisibilitesClasse(uint32_t AClasse);
    // The rows of each class in the cumulative view, so that folding one walks that class only.
    std::map<uint32_t, std::set<uint32_t>> FLignesDeClasse;
    // The class rows (recipient 0) and student rows of the cumulative view by level, class and
    // recipient: their row numbers.
    std::map<std::tuple<int32_t, uint32_t, uint32_t>, uint32_t> FLignesCumul;
    void MettreAJourSaisie();

    ILettresEnvoyeesAffichees& FLettres;
    G FGenre;
    int32_t FNiveau = 0;
    bool FVueCumulee = false;
    double FDateDebut = 0;
    double FDateFin = 0;
    std::optional<std::vector<uint32_t>> FNumerosImposes;
    TypeLettreEnvoyee FLettreEnvoyeeSaisie;
};

} // namespace orv
