// A card that takes a vehicle chosen in the vehicle picker.
#pragma once

#include "common/ControlText.h"

#include <QString>

#include <array>

namespace common {

struct PickedVehicle {
    QString tipo, marca, modello, colore, alimentazione, targa;
};

class VehicleReceiver {
public:
    virtual ~VehicleReceiver() = default;
    // Writes the vehicle's type, make, model, colour, fuel and plate into the card; nothing else changes.
    virtual void setVehicle(const PickedVehicle& vehicle) = 0;
};

// Writes the vehicle into a card's fields of type, make, model, colour, fuel and plate, in that order.
inline void writeVehicle(const PickedVehicle& vehicle, const std::array<QWidget*, 6>& fields) {
    const QString texts[] = {vehicle.tipo,   vehicle.marca,         vehicle.modello,
                             vehicle.colore, vehicle.alimentazione, vehicle.targa};
    for (std::size_t i = 0; i < fields.size(); ++i)
        setControlText(fields[i], texts[i]);
}

} // namespace common
