#pragma once
// TNetBaseClientServeurOV: what the graphical client's base object adds to the stored timetable
// base when it reads, opens and closes a base file:
//
//   - the version of a file before it is read: a file of a later version is refused; an old
//     ".smp" multi-file base older than 6.0.0 is refused (it must first go through a version
//     that can convert it); a base of an older version is converted only for an administrator
//     of the current server profile connected in modification;
//   - the opening and the closing of the user's base (rank 0) fire the process-wide event of the
//     opening and closing of bases, before and after (DonnerEvenementOuvertureFermetureBase);
//     a base read beside it in another rank fires none; the opening sets every
//     parameter block to its defaults (the new grid while the base is converted to another one);
//   - after the loading: a base older than 8.0 whose booking requests were converted with
//     reasons asks the user, and No abandons the reading silently; the base's computed
//     head-counts are computed afresh at their next use, behind the program's waiting box
//     (TCacheEffectifCalcule::Initialiser);
//   - after the loading, a base older than 7.0 turns the partition its parts named into
//     resource-partition relations; a base of the program's own version lets the external-file
//     service delete the files of its folders that no row names any more;
//   - the end of loading prepares the cumulated families again and runs the processing after
//     reading;
//   - with the library option "netbase" on, the result of each reading and writing is shown to
//     the developer (also the one an abandoned reading or a failed writing carries);
//   - a re-initialised loaded base tells the screens no base file is loaded; a closing frees the
//     course sheet's process-wide diagnosis;
//   - a save-as asks the name through the environment's save dialog and takes the attached
//     documents along;
//   - missing data files are asked about (No abandons silently); an abandoned reading says its
//     cause unless it is to stay silent.
//
// Its collaborators are handed in (TEnvironnementBaseClient): the message box, who may
// convert, the program's version.
//
// It derives from the users layer's base (TSupNetBaseUtilisateur: the connected user's settings
// file read and written with the base). That layer reports an unreadable settings file in a
// message box by default; the environment's Signalement, when given, takes that report instead.

#include "app/base/EnvironnementBaseClient.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"

namespace orv {

enum class TypeOperationOuverture : uint8_t;

class TNetBaseClientServeurOV : public TSupNetBaseUtilisateur
{
public:
    using TSupNetBaseUtilisateur::TSupNetBaseUtilisateur;

    virtual void SetEnvironnement(const TEnvironnementBaseClient& AEnvironnement);
    const TEnvironnementBaseClient& Environnement() const { return FEnvironnement; }

    void OuvrirBase() override;
    void FermerBase() override;
    [[nodiscard]] IPtr<IErreur> LireBase(IProgression* AProgression, IBinaryFormatter* AFormatter = nullptr) override;
    [[nodiscard]] IPtr<IErreur> EcrireBase(IProgression* AProgression) override;
    void ReInitialiserBaseChargee() override;
    [[nodiscard]] TypeVerdictAnalyse VerifierAnalyseFichier(int32_t AStatut, TNetFormatterClass AClasse,
                                                            const TypeVersion& AVersion) override;
    [[nodiscard]] IPtr<IErreur> FaireApresChargementBase(IProgression* AProgression) override;
    void TraiterFichiersManquants(const std::vector<TNetFichier*>& AManquants) override;
    // Every base read goes through the processing after reading (TraitementApresLecture.h).
    bool TerminerChargement(const TypeVersion& AVersionLue, TypeOptionsChargement AOptions,
                            IProgression* AProgression) override;
    bool DeterminerMessageChargementImpossible(TypeCauseAbandonLecture ACause, const TypeVersion& AVersionLue,
                                               QString& ATitre, QString& AMessage) override;
    // The save-as name the user chooses: ".orv" added to a name without extension; an existing
    // file is replaced only when the user says so, and then the residual files of the target
    // are to be deleted.
    bool DemanderNomEnregistrerSous(const QString& ADossier, QString& ANom, bool& ASupprimerResiduels) override;
    // The attached documents follow the base to its new name (see CopierDocumentsJoints).
    void FaireApresEnregistrerSous(const QString& AAncienNom, IProgression* AProgression) override;
    // The file of a base whose reading lost data still holds that data: the user is told what was
    // lost and the base is written over its file only when he says yes (under another name it
    // is written without a question).
    bool ConfirmerEcritureApresLectureIncomplete(IErreur* AAvertissements) override;

protected:
    // The program's version against which a file's version is judged.
    TypeVersion VersionApplication();
    // Asks a yes-or-no question of the user; true for yes.
    bool Confirmer(const QString& ATitre, const QString& AQuestion);
    // Tells the user the base was repaired while read; with repaired courses, offers to extract
    // them.
    void SignalerReparation(const std::vector<uint32_t>& ANumeros);
    // With the library option "netbase" on, shows the result of a reading or a writing.
    void AfficherResultatDeveloppeur(IResultat* AResultat);

private:
    void NotifierOuvertureFermeture(TypeOperationOuverture AOperation);

    TEnvironnementBaseClient FEnvironnement;
};

} // namespace orv
