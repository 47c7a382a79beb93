#pragma once
// The picture of the respiratory page: the lung volumes as stacked bars
// (VR, VRE, VC, VRI) with the capacities they add up to (CRF, CI, CV, CPT).

#include <QWidget>

class VolumesPulmonaires : public QWidget {
public:
    explicit VolumesPulmonaires(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
