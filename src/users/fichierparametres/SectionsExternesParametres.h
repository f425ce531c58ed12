#pragma once
// The sections of the user's settings file that other parts of the program own: the planning
// display choices, the list columns, the visibility of subjects, students, modules and cursus,
// and the user's print settings. Each owner registers one object per section with the net
// base that reads and writes the file. A section read while no owner is registered is kept as
// it was read and written back unchanged: a visibility section (count × size bytes after its
// two Cardinals) and the print settings (the rest of the file). A visibility section never
// read is written empty in the common form (count 0, size 8). The planning choices and the
// list columns carry no length: without their owner they are neither written nor read (a file
// from elsewhere is then read up to the first of them).
// The extraction rules register likewise what follows the article flags (ISuiteDrapeauxArticles).
//
//   base.SectionsParametres().Enregistrer(TypeSectionExterne::ChoixPlanning, monSection);
//   base.SectionsParametres().DefinirSuiteDrapeaux(std::make_shared<MaSuite>());
//
// Threads: the user-interface thread only.

#include "users/fichierparametres/SuiteDrapeauxArticles.h"
#include "users/fichierparametres/VersionFichierParametres.h"

#include <QByteArray>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

namespace orv {

class TStream;
struct IFormatter;

enum class TypeSectionExterne : uint8_t {
    ChoixPlanning,
    ColonnesListes,
    VisibiliteMatieres,
    VisibiliteEleves,
    VisibiliteModules,
    VisibiliteCursus,
    ParametresImpression
};
inline constexpr size_t NombreSectionsExternes = 7;

// True for the sections kept in the visibility tables' common form.
constexpr bool EstSectionVisibilite(TypeSectionExterne ASection)
{
    return ASection >= TypeSectionExterne::VisibiliteMatieres && ASection <= TypeSectionExterne::VisibiliteCursus;
}

struct ISectionParametresUtilisateur
{
    virtual ~ISectionParametresUtilisateur() = default;
    // Back to the defaults (before a file is read, and after a section failed).
    virtual void Reinitialiser() = 0;
    virtual void Ecrire(IFormatter* AFormatter) = 0;
    // False on a failure the reader falls back from (the defaults are then put back).
    virtual bool Lire(IFormatter* AFormatter, const TypeVersionParametres& AVersion) = 0;
    // The raw form of files before 8.0.0.
    virtual bool LireAncien(TStream* AStream, const TypeVersionParametres& AVersion) = 0;
    // Once the user's settings are loaded; AFichierLu false when no settings file was read (a
    // first opening): the section may then make its content from the base.
    virtual void ApresChargement(bool AFichierLu) { (void)AFichierLu; }
};

class TSectionsParametresUtilisateur
{
public:
    void Enregistrer(TypeSectionExterne ASection, std::shared_ptr<ISectionParametresUtilisateur> AObjet)
    {
        FSections[size_t(ASection)] = std::move(AObjet);
    }
    void Retirer(TypeSectionExterne ASection) { FSections[size_t(ASection)].reset(); }
    ISectionParametresUtilisateur* Section(TypeSectionExterne ASection) const
    {
        return FSections[size_t(ASection)].get();
    }
    // The bytes of a section read without an owner, written back as they were; none when the
    // section was not read so.
    void GarderBrute(TypeSectionExterne ASection, QByteArray AOctets) { FBrutes[size_t(ASection)] = std::move(AOctets); }
    const std::optional<QByteArray>& Brute(TypeSectionExterne ASection) const { return FBrutes[size_t(ASection)]; }
    void OublierBrutes() { FBrutes = {}; }
    // Null withdraws it.
    void DefinirSuiteDrapeaux(std::shared_ptr<ISuiteDrapeauxArticles> ASuite) { FSuiteDrapeaux = std::move(ASuite); }
    ISuiteDrapeauxArticles* SuiteDrapeaux() const { return FSuiteDrapeaux.get(); }

private:
    std::array<std::shared_ptr<ISectionParametresUtilisateur>, NombreSectionsExternes> FSections;
    std::shared_ptr<ISuiteDrapeauxArticles> FSuiteDrapeaux;
    std::array<std::optional<QByteArray>, NombreSectionsExternes> FBrutes;
};

} // namespace orv
