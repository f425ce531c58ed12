#pragma once
// TComparer2BasesForm: the dialog "Comparaison de 2 bases". The developer picks two base files;
// "Go !" reads each, read-only, into a free rank of the list of open bases, compares them table
// by table (TObjetComparateur) with the product's comparator of bases (made by the instanciator
// handed in), and writes the reports into the folder "ComparaisonBases": one file per table that
// differs and the summary "Output.txt" (what each reading gave, then the tables that differ);
// "Afficher le résultat" opens the summary and the folder. The two bases are freed at the end
// of each run, also when it fails; a failure (a folder or report that cannot be written, a
// comparison interrupted) is told once, when the run is over.
//
//   TComparer2BasesForm::AfficherModale(instanciateur, EnvironnementComparaisonBases());
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFormArrondie.h"
#include "core/objet/IPtr.h"
#include "data/basexi/ListeNetBases.h"
#include "platform/rtl/Possede.h"
#include "selftest/comparaison/ObjetComparateur.h"

#include <QString>
#include <QStringList>

#include <functional>

class QLabel;

namespace orv {

class TNetChargeurNetBases;
class TSXbsSkinButton;
class TSXbsSkinEdit;
class TSXFlatBoutonImage;
struct IInstanciateurComparateurBases;
struct IProgression;
struct IResultat;

// What the dialog reaches outside itself; each left empty takes the program's own.
struct TEnvironnementComparaisonBases
{
    // Makes the bases of the two files; none: the list of open bases' instantiator.
    IPtr<IInstanciateurBase> InstanciateurBases;
    // The report folder; empty: RepertoireComparaisonBases().
    QString Repertoire;
    // Opens the summary, then the folder; none: nothing is opened.
    std::function<void(const QString& AChemin)> Ouvrir;
    // A waiting window of that caption showing a percentage; none: the program's skinned one.
    std::function<IPtr<IProgression>(const QString& ACaption)> CreerPatience;
    // Asks for a base file (AFichier: the current one, then the chosen one); none: the open
    // dialog of the program, on the base files.
    std::function<bool(QString& AFichier)> ChoisirFichier;
    // Tells the failure of a run; none: the program's message box.
    std::function<void(const QString& AMessage)> Signaler;
};

// "ComparaisonBases/" in the program's folder, or in the user's data folder when the program's
// cannot be written.
QString RepertoireComparaisonBases();

class TComparer2BasesForm : public TSXSkinFormArrondie
{
public:
    explicit TComparer2BasesForm(QWidget* AParent = nullptr);
    ~TComparer2BasesForm() override;

    // The dialog made through the skin manager, prepared, shown modally and freed.
    static void AfficherModale(IInstanciateurComparateurBases& AInstanciateurComparateurBases,
                               TEnvironnementComparaisonBases AEnvironnement);

    // What the dialog works with; the report folder of the last run is emptied and removed, and
    // the summary deleted.
    void Preparer(IInstanciateurComparateurBases* AInstanciateurComparateurBases,
                  TEnvironnementComparaisonBases AEnvironnement);

    void ButtonFichier1Click();
    void ButtonFichier2Click();
    void ButtonOKClick();
    void ButtonAfficherClick();
    void ButtonFermerClick();

    const QString& NomFichierSortie() const { return FNomFichierSortie; }
    const QString& NomRepertoire() const { return FNomRepertoire; }
    // The summary's lines of the last run.
    const QStringList& Sortie() const { return FSortie; }

    QLabel* Label1 = nullptr;
    TSXbsSkinEdit* EditFichier1 = nullptr;
    TSXFlatBoutonImage* ButtonFichier1 = nullptr;
    QLabel* Label2 = nullptr;
    TSXbsSkinEdit* EditFichier2 = nullptr;
    TSXFlatBoutonImage* ButtonFichier2 = nullptr;
    TSXbsSkinButton* ButtonOK = nullptr;
    TSXbsSkinButton* ButtonAfficher = nullptr;
    TSXbsSkinButton* ButtonFermer = nullptr;

private:
    void Disposer();
    void FormCreate();
    void FichierChange();
    void ChoisirFichier(TSXbsSkinEdit* AEdit);
    // The run; a failure with its reasons one a line: the folder of the reports not made
    // (nothing compared), or the reports not written (the comparison ran to its end).
    TStatut Executer();
    bool LireFichierBase(const QString& ANom, const QString& AFichier);
    void EcrireResultatLecture(const QString& AFichier, IResultat* AResultat);
    void EcrireErreur(IErreur* AErreur, const QString& APrefixe);
    void EcrireSortie(const QString& ATexte);
    IPtr<IProgression> CreerPatience(const QString& ACaption) const;

    QString FNomFichier1;
    QString FNomFichier2;
    QString FNomFichierSortie;
    QString FNomRepertoire;
    QStringList FSortie;
    QStringList FEchecsSortie;
    TObjetComparateur FObjetComparateur;
    TNetChargeurNetBases* FChargeurNetBases = nullptr;
    IInstanciateurComparateurBases* FInstanciateurComparateurBases = nullptr;
    TEnvironnementComparaisonBases FEnvironnement;
};

} // namespace orv
