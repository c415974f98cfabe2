#pragma once
// Pointer events that the input system sends to UI components. A component receives them
// by deriving from the interface; the event goes to the nearest object, from the topmost
// element under the pointer upwards, that has an active and enabled handler.
#include <glm/glm.hpp>

#include "platform/Ref.h"

namespace engine {

class GameObject;

struct PointerEventData {
    glm::vec2 position{0.0f};           // screen pixels, origin bottom-left
    glm::vec2 delta{0.0f};              // screen pixels moved since the last event
    glm::vec2 pressPosition{0.0f};      // screen pixels where the press began
    glm::vec2 referencePosition{0.0f};  // `position` in reference-canvas units
    int button = 0;
    bool dragging = false;
    Ref<GameObject> pointerPress;  // the object that took the press
    Ref<GameObject> pointerDrag;   // the object that takes the drag
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

// A press and release over the same handler, with no drag taken by another object between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

// Every frame in which a held pointer moved after the drag began.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
