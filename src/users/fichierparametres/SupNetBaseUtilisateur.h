#pragma once
// TSupNetBaseUtilisateur: the stored timetable base with the connected user's settings for it.
// After each load it makes fresh settings and a fresh set of visibility tables; when the user's
// settings file of the base exists it is read (the reader chosen by the file's version), and it
// is written when the base's user information is saved. Only the main base (rank 0) reads and
// writes the file, applies the settings to the base and registers the visibility filter; a
// secondary base only keeps its settings object.
//
// What higher layers refresh from the settings (list columns, planning choices, mail module,
// visibility caches, course-sheet form, language, colour names) are hooks they register, run
// in the fixed order of TypeCrochetParametres; a missing hook is skipped. A settings file that
// cannot be read whole is reported once (message and journal) and copied aside (".illisible"
// added to its name) before any save rewrites it.
//
// The graphical client's base derives from this class; it is built like TNetBaseOV:
//   auto net = Creer<TSupNetBaseUtilisateur>(0u, base, 0u, formatter, personnalisation, evenements);
//   net->DefinirSourcesChoixCouleurSkin(&sources);            // optional
//   net->DefinirCrochet(TypeCrochetParametres::Langue, [](TSupNetBaseUtilisateur&) { ... });
//
// Threads: the thread that opened the base.

#include "platform/rtl/Possede.h"
#include "platform/rtl/Statut.h"
#include "storage/baseov/NetBaseOV.h"
#include "users/fichierparametres/SectionsExternesParametres.h"

#include <array>
#include <functional>
#include <memory>

namespace orv {

class TParametresUtilisateur;
class TVisibilites;
struct ISourcesChoixCouleurSkin;
struct TypeVersionParametres;

enum class TypeCrochetParametres : uint8_t {
    // After the settings are applied to the base, in this order.
    ColonnesListes,
    ChoixPlanning,
    ModuleMail,
    CachesVisibilite,
    // After the user's settings are loaded, in this order.
    ApresChargementCaches,
    Langue,
    FicheCours,
    // At the close of the main base.
    Fermeture
};
inline constexpr size_t NombreCrochetsParametres = 8;

class TSupNetBaseUtilisateur : public TNetBaseOV
{
public:
    using TCrochet = std::function<void(TSupNetBaseUtilisateur&)>;
    // A message to the user (title, text), also written to the journal.
    using TSignalement = std::function<void(const QString& ATitre, const QString& ATexte)>;

    TSupNetBaseUtilisateur(uint32_t AIBase, TBaseXi* ABaseXi, TypeEtatsBase AEtatsBase,
                           TypeClasseFormatterFichier AFormatterClass,
                           const IPtr<IPersonnalisationNetBase>& APersonnalisationNetBase,
                           TMulticastEventsManager* AGestionnaireEvenementsExterne,
                           TFabriqueSessionDeTravail ASessionDeTravailClass = nullptr);
    ~TSupNetBaseUtilisateur() override;

    // ---- collaborators
    void DefinirSourcesChoixCouleurSkin(ISourcesChoixCouleurSkin* ASources) { FSourcesCouleurs = ASources; }
    void DefinirCrochet(TypeCrochetParametres AQuand, TCrochet ACrochet)
    {
        FCrochets[size_t(AQuand)] = std::move(ACrochet);
    }
    // By default a message box and the journal.
    void DefinirSignalement(TSignalement ASignalement) { FSignalement = std::move(ASignalement); }
    TSectionsParametresUtilisateur& SectionsParametres() { return FSections; }

    // ---- state
    TParametresUtilisateur* ParametresUtilisateur() const { return FParametresUtilisateur; }
    TVisibilites* Visibilites() const { return FVisibilites.get(); }
    bool BaseUtilisateurChargee() const { return FBaseUtilisateurChargee; }
    // Changes each time the settings and visibility tables above are freed or made again: what
    // is bound to them (a table holding their preferences) is made again when it differs.
    uint64_t GenerationParametres() const { return FGenerationParametres; }
    bool EstBasePrincipale() const { return RangBase() == 0; }

    // ---- the net base's user-settings operations
    bool GetEstChargee() const override;
    [[nodiscard]] IPtr<IErreur> FaireApresChargementBase(IProgression* AProgression) override;
    // The main base reads and writes the file, whatever the caller takes by default.
    bool GereInfosUtilisateur(bool) override { return EstBasePrincipale(); }
    [[nodiscard]] IPtr<IErreur> InitialiserInfosUtilisateur() override;
    [[nodiscard]] IPtr<IErreur> LireInfosUtilisateur(IFormatter* AFormatter, IProgression* AProgression) override;
    [[nodiscard]] IPtr<IErreur> EcrireInfosUtilisateur(IFormatter* AFormatter) override;
    [[nodiscard]] IPtr<IErreur> FaireApresChargementUtilisateur() override;
    void FermerBase() override;
    Possede<TNetBase> CreateCopie() override { return CopieDeClasse<TSupNetBaseUtilisateur>(); }

    // For files of a version after 6.0.3 and before 6.0.6: a message when a course without
    // weeks is visible to the user.
    void VerifierCoursVidesVisibles(const TypeVersionParametres& AVersion);

private:
    void AppliquerParametresALaBase();
    void LibererParametres();
    void Crochet(TypeCrochetParametres AQuand);
    void Signaler(const QString& ATitre, const QString& ATexte);
    // The unreadable file's bytes, kept beside it before a save rewrites it, whole and no wider
    // than the file; ANom gets the copy's name.
    TStatut MettreDeCote(TStream* AStream, QString& ANom);

    TParametresUtilisateur* FParametresUtilisateur = nullptr;
    // A secondary base owns its settings; the main base's are kept by the settings' registry.
    Possede<TParametresUtilisateur> FParametresSecondaires;
    Possede<TVisibilites> FVisibilites;
    IPtr<IInterface> FFiltrageEnregistre;
    bool FBaseUtilisateurChargee = false;
    uint64_t FGenerationParametres = 0;
    bool FFaireApresChargementSurCreation = true;
    ISourcesChoixCouleurSkin* FSourcesCouleurs = nullptr;
    std::array<TCrochet, NombreCrochetsParametres> FCrochets;
    TSignalement FSignalement;
    TSectionsParametresUtilisateur FSections;
};

} // namespace orv
