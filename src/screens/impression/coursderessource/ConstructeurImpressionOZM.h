#pragma once
// TConstructeurImpressionOZM: the rows of the timetable printed as a list. Each printed
// resource starts a page; its courses come in blocks (a subject, or a date range) under a
// heading of two lines, each course on a framed line followed by a line for each further
// resource and its memo's lines. A block that does not fit what is left of a page moves to
// the next one; a course taller than a page starts where it is (unless the page is nearly
// full) and goes on under a " - (Suite)" heading, its frame drawn again. A class mailed on
// paper is built once for each of its teachers and students who get a copy.
//
//   TConstructeurImpressionOZM c(options, GL_Professeur, nullptr, source);
//   c.OuvrirPointeurImpression();
//   c.ConstruireImpression(TypeCibleEmail::impCiblePourImpression, {durand, martin}, 40);
//
// Threads: the user-interface thread only.

#include "screens/impression/coursderessource/ConstructeurImpressionLignes.h"
#include "screens/impression/coursderessource/ListeCoursOZM.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace orv {

class TOptionsOZM;

enum class TypeGenreLigneOZM : uint8_t { Vide, EnTetePrincipale, EnTeteSecondaire, Liste, SousListe, Composante, Memo };

struct TypeImpressionOZM
{
    uint32_t NumeroLigne = 0;
    int32_t NombreSousLigne = 0;
    uint32_t NumeroPage = 0;
    uint32_t NumeroTypePrincipal = 0;
    TypeGenreLigneOZM GenreLigneOZM = TypeGenreLigneOZM::Vide;
    TypeEtatCours EtatCours = TypeEtatCours::Pose;
    TypeDomaine Domaine;
    TypeJourOV JourOV = 1;
    uint32_t Place = 0;
    uint32_t Duree = 0;
    QString StrHoraireCours;
    QString StrNumeroSeance;
    QString StrMatiere;
    QString StrRessourcePrincipale;
    QString StrEntete;
    QString StrSalle;
    QString StrSite;
    QString StrPonderation;
    QString StrMemo;
    QString StrTypeCours;
    QString StrDiplome;
    QString StrEffectif;
    uint32_t NumeroEleveDestinataire = 0;
    uint32_t NumeroProfesseurDestinataire = 0;
};

// The course list's source and the texts the rows take from the program.
struct TSourceImpressionOZM
{
    TSourceListeCoursOZM Liste;
    // Public holidays are course days (the user's setting).
    bool ComptabiliserJoursFeries = false;
    // Whether a teacher or student is mailed (or printed) for the build's filter; empty: all.
    std::function<bool(uint32_t ARessource, TypeCibleEmail AFiltre)> RessourceRetenue;
    // Trimmed addresses of the recipients of a class's paper copies.
    std::function<QString(uint32_t AProfesseur)> AdresseProfesseur;
    std::function<QString(uint32_t AEleve)> AdresseEleve;
    // A counterpart by its rank (a teacher's groupings or classes, the others' teachers), a
    // room by its rank, a site by its number (0: none).
    std::function<QString(uint32_t ARang)> TexteRessource;
    std::function<QString(uint32_t ARang)> TexteSalle;
    std::function<QString(uint32_t ASite)> TexteSite;
    // The resource a class's or grouping's course came through, as the diploma item names it.
    std::function<QString(uint32_t ARessource)> TexteDiplome;
    // The hour label at the start and at the end of a place within the day.
    std::function<QString(uint32_t APlaceDansJour)> LibelleDebut;
    std::function<QString(uint32_t APlaceDansJour)> LibelleFin;
    std::function<QString(uint32_t ACours)> TextePonderation;
    std::function<QString(uint32_t ACours)> TexteTypeCours;
    // The entered or computed head count over the weeks; "-" when none.
    std::function<QString(uint32_t ACours, const TypeDomaine&)> Effectif;
    std::function<QStringList(uint32_t ACours)> Memo;
    // The lesson number of a course in a week.
    std::function<uint32_t(uint32_t ACours, uint32_t ASemaine)> NumeroSeance;
    std::function<bool(uint32_t ACours)> FractionnementCumulable;
    // The dates of a day over some weeks (day 0: each week's working days) in a format.
    std::function<QString(const TypeDomaine&, TypeJourOV AJour, const QString& AFormat)> TexteDates;
    // A grouping's name and its members, and the members alone.
    std::function<QString(uint32_t ARang)> TexteComposante;
    std::function<QStringList(uint32_t ARessource)> MembresGroupe;
    std::function<bool(uint32_t ARessource)> EstGroupe;
    // The printed resource's title as the options name it, and a copy's recipient (a teacher
    // by civility and name, a student by name).
    std::function<QString(uint32_t ARessource)> TitreRessource;
    std::function<QString(uint32_t AProfesseur, uint32_t AEleve)> NomDestinataire;
};

// In a deque: a large print's rows are never moved as they grow.
class TConstructeurImpressionOZM
    : public TConstructeurImpressionLignes<TypeImpressionOZM, std::deque<TypeImpressionOZM>>
{
public:
    // The options and the source outlive the constructor.
    TConstructeurImpressionOZM(const TOptionsOZM& AOptions, TypeGenreListe AGenreListe,
                               const TOptionsEmailOV* AOptionsEmail, const TSourceImpressionOZM& ASource);
    ~TConstructeurImpressionOZM() override;

    uint32_t PositionDansPage() const override;
    void AjouterLignesVides(uint32_t ANombre) override;
    void ConstruireImpression(TypeCibleEmail AFiltre, const std::vector<uint32_t>& ARessourcesAImprimer,
                              uint32_t ANombreLignesParPage) override;
    TypeRessourceImp RessourcePageNumero(uint32_t ANumeroPage) const override;

    // The pages of a resource, from the current line on (1 at least).
    uint32_t NombrePagesRessourceNumero(uint32_t ANumeroRessource) const;

private:
    void ConstruireRessource(uint32_t ARessource, uint32_t AProfesseur, uint32_t AEleve);
    void ConstruireDestinatairesPromotion(uint32_t AClasse);
    void AjouterCours();
    void AjouterEnTeteBloc(bool ANouveauBloc);
    void AjouterComposantes();
    TypeImpressionOZM& NouvelleLigne(TypeGenreLigneOZM AGenre);
    uint32_t PageDeLigne(uint32_t ALigne) const;
    QString TexteSeances(const TypeInfosCoursListe& ALigne) const;
    QString TexteSemaines(uint32_t ANombre) const;
    QString TexteDuree(uint32_t ADuree) const;
    template <class F>
    QString Texte(const F& AFonction, uint32_t AValeur) const
    {
        return AFonction ? AFonction(AValeur) : QString();
    }
    QString TexteHoraire(uint32_t ADebut, uint32_t ADuree);
    QString TexteRang(QHash<uint32_t, QString>& ATextes, const std::function<QString(uint32_t)>& AFonction,
                      const std::vector<uint32_t>& ARangs, size_t AIndice);

    const TOptionsOZM& FOptions;
    const TSourceImpressionOZM& FSource;
    std::unique_ptr<TListeCoursOZM> FListeCours;
    uint32_t FRessource = 0;
    uint32_t FPremierePage = 1;
    uint32_t FProfesseurDestinataire = 0;
    uint32_t FEleveDestinataire = 0;
    // The texts that repeat from row to row (a course's times by its start and length, a
    // lesson's number, a resource, room or site by its rank), made once in a build and shared by
    // the rows: a large print holds hundreds of thousands of rows, and their own copies of the
    // same texts made its memory, and its time, grow faster than its rows.
    QHash<uint64_t, QString> FHoraires;
    QHash<uint32_t, QString> FNumerosSeance;
    QHash<uint32_t, QString> FRessourcesDeRang;
    QHash<uint32_t, QString> FSallesDeRang;
    QHash<uint32_t, QString> FSitesDeRang;
};

} // namespace orv
