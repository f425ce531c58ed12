#pragma once
// What a run of the display tests visits: the addresses of an engine's tree (all of them, or
// those under a typed address), in simple, reversed or pairwise order, and the window sizes and
// selection modes of the run in their run order.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace orv {

class TGroupesDeTravail;

enum class EnumResolution : uint8_t { ER_1024, ER_1280, ER_1600, ER_PLEINECRAN };
enum class EnumEtape : uint8_t { ET_NOSELECTION, ET_MONOSELECTION, ET_MULTISELECTION };
enum class EnumParcours : uint8_t { Simple, Permutations, SelonAdresse };

// The placeholder the address field shows; never an address.
QString TexteAdresseParDefaut();

// Every reachable address of the tree: active and visible work groups, tabs and displays; a
// tab without displays gives its own address, a display with children one address per child.
// AFiltre (selon adresse) keeps at each level it names only the node of that identifier.
QStringList ListerAdressesAffichage(const TGroupesDeTravail& ARacine, const QString& AFiltre = {});

// Each address, then for each other address not yet paired with it that one and it again.
QStringList PermuterAdresses(const QStringList& AAdresses);

// 1280 × 1024 first when chosen or when nothing else is; then 1024, 1600, maximised.
std::vector<EnumResolution> OrdonnerResolutions(bool A1024, bool A1280, bool A1600, bool APleinEcran);
// No selection first when chosen or when nothing else is; then mono, multi.
std::vector<EnumEtape> OrdonnerEtapes(bool ASans, bool AMono, bool AMulti);

QString NomResolution(EnumResolution AResolution);
QString NomEtape(EnumEtape AEtape);
// The window size of a resolution; none for the maximised window.
std::optional<std::pair<int, int>> TailleResolution(EnumResolution AResolution);

// An in-place input left open in a display is cancelled once it has been open for the wait, as
// a user would leave it a moment: AAnnuler answers true once, at the first look past the wait.
class TAttenteSaisie
{
public:
    explicit TAttenteSaisie(int64_t AAttenteMs) : FAttenteMs(AAttenteMs) {}
    bool AAnnuler(bool ASaisieEnCours, int64_t AInstantMs);

private:
    int64_t FAttenteMs;
    int64_t FDepuis = -1;
};

} // namespace orv
